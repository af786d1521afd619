/*
 * Computes a sprite's world rectangle and gives the renderer a private material when one is asked
 * for.
 */
#include "engine/render/sprite_view.hpp"

#include "engine/data/asset_field.hpp"

#include <utility>

#include "engine/core/object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// ownMaterial_ stays empty in the copy, so hasOwnMaterial() is false there and ownMaterial() makes
// a new one.
SpriteView::SpriteView(const SpriteView& other)
    : Renderer(other), sprite(other.sprite), color(other.color), flipX(other.flipX), flipY(other.flipY),
      material(other.material) {}

void SpriteView::describe(TypeBuilder<SpriteView>& t) {
    t.inherit<Renderer>();
    t.field("sprite", &SpriteView::sprite);
    t.field("material", &SpriteView::material);
    t.field("color", &SpriteView::color);
    t.field("flipX", &SpriteView::flipX);
    t.field("flipY", &SpriteView::flipY);
}

std::shared_ptr<Material> SpriteView::ownMaterial() {
    if (!hasOwnMaterial()) {
        ownMaterial_ = material ? material->copy() : std::make_shared<Material>("Default (Instance)");
        material = ownMaterial_;
    }
    return ownMaterial_;
}

Rect SpriteView::bounds() const {
    if (!sprite) return transformedBounds({}, {});
    Vec2 size = sprite->size();
    Vec2 pivot = sprite->pivot();
    // With size 2 x 1 and pivot (0.25, 0.5), x runs from -0.5 to 1.5, and flipX makes it -1.5 to
    // 0.5. The exchange stores the negated lo while handing over the old hi, so lo stays below hi.
    Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
    Vec2 hi{(1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
    // A flip mirrors the picture about the pivot.
    if (flipX) lo.x = -std::exchange(hi.x, -lo.x);
    if (flipY) lo.y = -std::exchange(hi.y, -lo.y);
    return transformedBounds(lo, hi);
}

} // namespace engine
