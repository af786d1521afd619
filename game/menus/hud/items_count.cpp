/*
 * Copies four counts from the game-wide state into text views at the moment the component is
 * enabled. Nothing here runs per frame, so a count that changes while the menu stays open is not
 * shown until the next enable.
 */
#include "game/menus/hud/items_count.hpp"

#include <string>

#include "engine/core/object.hpp"
#include "engine/ui/text_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

void ItemsCount::describe(engine::TypeBuilder<ItemsCount>& t) {
    t.field("countTxtArrow", &ItemsCount::countTxtArrow)
        .field("countTxtBomb", &ItemsCount::countTxtBomb)
        .field("countTxtPlunger", &ItemsCount::countTxtPlunger)
        .field("countTxtepStatue", &ItemsCount::countTxtepStatue);
}

void ItemsCount::onEnable() {
    auto write = [](const engine::Ref<engine::TextView>& text, int count) {
        // A text that is unset, hidden in the tree or disabled is passed over and keeps its old
        // string.
        if (text && text->object().activeInTree() && text->enabled()) text->setText(std::to_string(count));
    };
    write(countTxtArrow, G::arrowsCount);
    write(countTxtBomb, G::bombCount);
    write(countTxtPlunger, G::plungerCount);
    write(countTxtepStatue, G::epStatueCount);
}

} // namespace game
