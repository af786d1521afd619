/*
 * Finds the puzzle controller once at the start and calls its Checkboxes each time the hero
 * enters; without a controller the zone does nothing.
 */
#include "game/level/crates/hard_path_check.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/level/crates/hard_path_controller.hpp"

namespace game {

void HardPathCheck::begin() {
    hardPathController = world().findFirst<HardPathController>();
}

void HardPathCheck::triggerBegin(engine::Collider& other) {
    if (other.object().hasTag("PlayerOne") && hardPathController) hardPathController->Checkboxes();
}

} // namespace game
