/*
 * Sets the alpha of four icons from the ids held in GlobalVarsInGame::keysIDs, on enabling and
 * whenever UpdateKeys is called.
 */
#include "game/menus/hud/keys_menu_controller.hpp"

#include <algorithm>

#include "engine/ui/image_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

void KeysMenuController::describe(engine::TypeBuilder<KeysMenuController>& t) {
    t.field("Blue", &KeysMenuController::Blue)
        .field("Green", &KeysMenuController::Green)
        .field("Red", &KeysMenuController::Red)
        .field("Yellow", &KeysMenuController::Yellow)
        .method("UpdateKeys", &KeysMenuController::UpdateKeys);
}

void KeysMenuController::onEnable() {
    UpdateKeys();
}

void KeysMenuController::UpdateKeys() {
    const auto& keys = GlobalVarsInGame::keysIDs;
    auto show = [&](const engine::Ref<engine::ImageView>& icon, int id) {
        if (!icon) return;
        bool have = std::find(keys.begin(), keys.end(), id) != keys.end();
        // Only alpha is written, so the icon's tint survives. With keysIDs holding 1 and 3, Blue
        // and Red get 1.0 while Green and Yellow get 0.25.
        icon->colour.a = have ? 1.0f : kMissingAlpha;
    };
    show(Blue, 1);
    show(Green, 2);
    show(Red, 3);
    show(Yellow, 4);
}

} // namespace game
