/*
 * Switches a menu entry's sprite with the focus and scales its parent object up while it is
 * focused. Focus arrives through selected and deselected, or is read from the Ui module on
 * enabling; both paths set the sprite at once, and iAmSelected tells frame which way to drive the
 * scale. The parent is scaled rather than this object, so whatever else hangs under that parent
 * grows too.
 */
#include "game/menus/hud/selected_items_menu.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/ui.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

void SelectedItemsMenu::describe(engine::TypeBuilder<SelectedItemsMenu>& t) {
    t.field("iAm", &SelectedItemsMenu::iAm)
        .field("imageComponent", &SelectedItemsMenu::imageComponent)
        .field("selectedImage", &SelectedItemsMenu::selectedImage)
        .field("unSelectedImage", &SelectedItemsMenu::unSelectedImage)
        .field("everlastingBackgroundBtn", &SelectedItemsMenu::everlastingBackgroundBtn)
        .field("transitionDuration", &SelectedItemsMenu::transitionDuration)
        .field("targetScale", &SelectedItemsMenu::targetScale)
        .field("thisObject", &SelectedItemsMenu::thisObject)
        .method("SwitchColors", &SelectedItemsMenu::SwitchColors);
}

void SelectedItemsMenu::begin() {
    // The parent's scale at this moment becomes the resting size that frame returns to; without a
    // parent it stays at 1, 1, 1.
    if (engine::Object* parent = object().parent()) initialScale = parent->localScale();
    soundManager = world().findFirst<SoundManager>();
}

void SelectedItemsMenu::setSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    if (imageComponent) imageComponent->setSprite(sprite);
}

void SelectedItemsMenu::focusLook() {
    setSprite(selectedImage);
    // Looked up again if still unset, so the sound does not depend on begin having found the
    // manager.
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    if (soundManager) soundManager->Play("menuMove", false);
    iAmSelected = true;
}

void SelectedItemsMenu::onEnable() {
    // The entry may already hold the focus when the menu opens, so the focus is asked for here
    // instead of waiting for selected.
    if (app().module<engine::Ui>().selected() == &object())
        focusLook();
    else
        SwitchColors();
}

void SelectedItemsMenu::onDisable() {
    iAmSelected = false;
    setSprite(unSelectedImage);
}

void SelectedItemsMenu::selected() {
    focusLook();
}

void SelectedItemsMenu::deselected() {
    iAmSelected = false;
    SwitchColors();
}

void SelectedItemsMenu::frame() {
    engine::Object* parent = object().parent();
    if (!parent) return;
    if (!iAmSelected) {
        // Losing focus snaps the parent back with no shrinking, and the scale is rewritten on each
        // unfocused frame, so a scale set on the parent elsewhere does not last.
        parent->setLocalScale(initialScale);
        currentTransitionTime = 0;
        return;
    }
    currentTransitionTime += static_cast<float>(app().clock().frameDt());
    if (currentTransitionTime > transitionDuration) {
        parent->setLocalScale(targetScale);
        // Held at the duration so the timer does not keep growing while the entry stays focused.
        currentTransitionTime = transitionDuration;
        return;
    }
    // Linear blend: with a duration of 1, a start of 1.0 and a target of 1.2, 0.25 s gives 1.05. A
    // zero duration skips the division and goes straight to the target.
    float f = transitionDuration > 0 ? std::clamp(currentTransitionTime / transitionDuration, 0.0f, 1.0f) : 1.0f;
    parent->setLocalScale(initialScale + (targetScale - initialScale) * f);
}

void SelectedItemsMenu::SwitchColors() {
    bool everlasting = (iAm == "Sword" && G::everlastingSword) || (iAm == "Lantern" && G::everlastingLamp) ||
                       (iAm == "Hammer" && G::everlastingHammer);
    setSprite(everlasting ? everlastingBackgroundBtn : unSelectedImage);
}

} // namespace game
