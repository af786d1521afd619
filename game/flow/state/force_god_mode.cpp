/*
 * Holds the shared god mode flag on, overriding whatever cleared it since the last frame.
 */
#include "game/flow/state/force_god_mode.hpp"

#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

void ForceGodMode::begin() {
    GlobalVarsInGame::godMode = true;
}

void ForceGodMode::frame() {
    if (!GlobalVarsInGame::godMode) GlobalVarsInGame::godMode = true;
}

} // namespace game
