/*
 * Adds one to the shared life count at the hero's first touch; the object is not removed here, so
 * the flag alone prevents a second life.
 */
#include "game/level/pickups/live_up.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

void liveUp::describe(engine::TypeBuilder<liveUp>& t) {
    t.field("alreadypicked", &liveUp::alreadypicked);
}

void liveUp::triggerBegin(engine::Collider& other) {
    if (alreadypicked || other.object().tag() != "PlayerOne") return;
    alreadypicked = true;
    ++G::lives;
    engine::log::info("The hero takes an extra life");
}

} // namespace game
