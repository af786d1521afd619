/*
 * Passes its id to the scene's controller when the hero enters, and leaves the rest to it. No
 * earlier entry is remembered, so each one makes the call again.
 */
#include "game/level/doors_traps/soil_trap.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/level/switches/levers_n_traps_controller.hpp"

namespace game {

void SoilTrap::describe(engine::TypeBuilder<SoilTrap>& t) {
    t.field("soilTrapID", &SoilTrap::soilTrapID);
}

void SoilTrap::begin() {
    trpController = world().findFirst<LeversNTrapsController>();
}

void SoilTrap::triggerBegin(engine::Collider& other) {
    if (other.object().tag() != "PlayerOne") return;
    engine::log::info("The hero steps on the soil trap '" + object().name() + "'");
    // Tried again here in case begin found no controller.
    if (!trpController) trpController = world().findFirst<LeversNTrapsController>();
    if (trpController) trpController->ArrowThrowerFinder(soilTrapID);
}

} // namespace game
