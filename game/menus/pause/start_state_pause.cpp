/*
 * Leaving the state calls TurnPauseBoxOn on the scene's GameManager, and does nothing without one.
 */
#include "game/menus/pause/start_state_pause.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"

namespace game {

void StartStatePause::exit(engine::StateContext& ctx) {
    if (auto manager = ctx.object.world().findFirst<GameManager>()) manager->TurnPauseBoxOn();
}

} // namespace game
