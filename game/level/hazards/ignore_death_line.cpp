/*
 * When enabled, it looks up the death lines in the world and makes physics ignore contact between
 * each one's collider and its own.
 */
#include "game/level/hazards/ignore_death_line.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/level/hazards/death_line_script.hpp"

namespace game {

void IgnoreDeathLine::onEnable() {
    auto* own = object().get<engine::Collider>();
    if (!own) return;
    // The search runs once per enable, so a death line created afterwards isn't covered.
    for (DeathLineScript* line : world().findAll<DeathLineScript>()) {
        if (auto* c = line->object().get<engine::Collider>()) engine::physics().ignorePair(*own, *c, true);
    }
}

} // namespace game
