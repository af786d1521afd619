/*
 * Each frame compares the global pushNGrab flag with the icon on show and swaps the two only when
 * they disagree.
 */
#include "game/menus/hud/attack_icon_controller.hpp"

#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

void AttackIconController::begin() {
    attackicon = object().child(0);
    grabicon = object().child(1);
}

void AttackIconController::frame() {
    if (!attackicon || !grabicon) return;
    // The attack icon's own state stands for both; the grab icon's is never read.
    bool attackShown = attackicon->ownActive();
    if (GlobalVarsInGame::pushNGrab && attackShown) {
        grabicon->setOwnActive(true);
        attackicon->setOwnActive(false);
    } else if (!GlobalVarsInGame::pushNGrab && !attackShown) {
        grabicon->setOwnActive(false);
        attackicon->setOwnActive(true);
    }
}

} // namespace game
