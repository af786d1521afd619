/*
 * Outside easy mode, clears god mode and disables the button on enable; easy mode returns early,
 * changing nothing.
 */
#include "game/flow/state/check_god_mode_on_hard.hpp"

#include "engine/ui/button.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

void CheckGodModeOnHard::onEnable() {
    if (GlobalVarsInGame::easyMode) return;
    if (GlobalVarsInGame::godMode) GlobalVarsInGame::godMode = false;
    if (auto* button = get<engine::Button>()) button->interactive = false;
}

} // namespace game
