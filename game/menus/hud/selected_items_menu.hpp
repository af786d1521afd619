#pragma once
// An item-menu entry: the focused look, grown over a moment while focused; its normal look shows an item
// bought for good with its own background.
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/ui/selection_listener.hpp"

namespace engine {
class ImageView;
class Sprite;
} // namespace engine

namespace game {

class SoundManager;

class SelectedItemsMenu : public engine::Component, public engine::SelectionListener {
public:
    std::string iAm;
    engine::Ref<engine::ImageView> imageComponent;
    std::shared_ptr<engine::Sprite> selectedImage, unSelectedImage, everlastingBackgroundBtn;
    float transitionDuration = 1;
    float currentTransitionTime = 0;
    engine::Vec3 initialScale{1, 1, 1};
    engine::Vec3 targetScale{1, 1, 1};
    bool iAmSelected = false;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<engine::Object> thisObject;

    static void describe(engine::TypeBuilder<SelectedItemsMenu>& t);

    void begin() override;
    void onEnable() override;
    void onDisable() override;
    void frame() override;
    void selected() override;
    void deselected() override;

    void SwitchColors();

private:
    void focusLook();
    void setSprite(const std::shared_ptr<engine::Sprite>& sprite);
};

} // namespace game
