/*
 * Leaving the state calls TurnPauseBoxToZero first, then restores the main menu if the manager has
 * a canvasMain and no control-settings canvas is flagged open.
 */
#include "game/menus/pause/end_state_pause.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

void EndStatePause::exit(engine::StateContext& ctx) {
    auto manager = ctx.object.world().findFirst<GameManager>();
    if (!manager) return;
    manager->TurnPauseBoxToZero();
    if (manager->canvasMain && !GlobalVarsInGame::settingControlCanvasOpened) manager->restoreMainMenu();
}

} // namespace game
