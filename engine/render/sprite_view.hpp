#pragma once
// Draws a sprite: which one, tinted how, flipped, where it sorts, and with which material. A renderer
// that changes material values takes its own copy first, so the shared one stays as it was.
#include <memory>

#include "engine/render/renderer.hpp"

namespace engine {

class Material;
class Sprite;

class SpriteView : public Renderer {
public:
    SpriteView() = default;
    // A copy shares whatever material the original shows and makes its own copy when it needs one.
    SpriteView(const SpriteView& other);

    static void describe(TypeBuilder<SpriteView>& t);

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    std::shared_ptr<Material> material;

    // This renderer's own material, copied from the shared one on first use (and again after another
    // shared material was set); it goes with the renderer.
    std::shared_ptr<Material> ownMaterial();
    bool hasOwnMaterial() const { return ownMaterial_ && material == ownMaterial_; }

    // The sprite's rectangle about its pivot, flipped, through the transform; a point at the position
    // while no sprite is set.
    Rect bounds() const override;

private:
    std::shared_ptr<Material> ownMaterial_;
};

} // namespace engine
