#pragma once
// An image widget: a sprite, a colour and how much of it is filled. It takes the pointer when
// `pointerTarget` is set.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

class Sprite;

enum class FillMode { None, Horizontal, Vertical, Radial };
std::vector<std::string> enumNames(FillMode);

class ImageView : public Component {
public:
    Color colour = Color::white();
    FillMode fillMode = FillMode::None;
    bool pointerTarget = true;

    static void describe(TypeBuilder<ImageView>& t);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void setFillAmount(float amount);
    // Enabled and on a shown canvas.
    bool shown() const;

private:
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1;
};

} // namespace engine
