/*
 * Gives the game manager the trolley's starting position once, then reapplies gravity scale 1 each
 * frame, so a different scale set elsewhere lasts only until the next frame call.
 */
#include "game/level/mine/trolley.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"

namespace game {

void Trolley::describe(engine::TypeBuilder<Trolley>& t) {
    t.field("rBTrolley", &Trolley::rBTrolley);
}

void Trolley::begin() {
    gameManager = world().findFirst<GameManager>();
    if (gameManager) gameManager->startingTrolleyPos = object().position().xy();
}

void Trolley::frame() {
    if (rBTrolley) rBTrolley->setGravityScale(1);
}

} // namespace game
