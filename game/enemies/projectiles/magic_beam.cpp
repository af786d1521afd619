/*
 * Turns the beam along its velocity every frame and swaps it for an explosion on contact.
 * AvoidMage has to be called before the beam can touch its thrower, since the first contact ends
 * it.
 */
#include "game/enemies/projectiles/magic_beam.hpp"

#include <cmath>
#include <numbers>

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace game {

void MagicBeam::describe(engine::TypeBuilder<MagicBeam>& t) {
    t.field("beamExplosion", &MagicBeam::beamExplosion).field("rB", &MagicBeam::rB);
}

void MagicBeam::begin() {
    rB = get<engine::Body>();
}

void MagicBeam::frame() {
    if (!rB) return;
    const engine::Vec2 v = rB->velocity();
    // The result is in degrees from the positive x axis: a velocity of (0, 2) gives 90, (-2, 0)
    // gives 180.
    object().setEulerZ(std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>);
}

void MagicBeam::collisionBegin(const engine::Collision& /*collision*/) {
    // Two contacts in the same step must not leave two explosions.
    if (_exploded) return;
    _exploded = true;
    engine::instantiate(world(), beamExplosion, object().position(), engine::Quat::identity());
    world().destroy(&object());
}

void MagicBeam::AvoidMage(engine::Object& mageToAvoid) {
    // Ignoring works on pairs, so every beam collider is matched with every mage collider: two
    // against three makes six pairs.
    const std::vector<engine::Collider*> mine = object().findAllInChildren<engine::Collider>(true);
    for (engine::Collider* c : mageToAvoid.findAllInChildren<engine::Collider>(true))
        for (engine::Collider* own : mine)
            engine::physics().ignorePair(*own, *c);
}

} // namespace game
