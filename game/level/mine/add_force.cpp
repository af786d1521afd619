/*
 * Rolls a push and a torque once at the start and applies them to the object's body, if there is
 * one.
 */
#include "game/level/mine/add_force.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"

namespace game {

void AddForce::describe(engine::TypeBuilder<AddForce>& b) {
    b.field("x", &AddForce::x);
    b.field("y", &AddForce::y);
    b.field("t", &AddForce::t);
}

void AddForce::begin() {
    rB = get<engine::Body>();
    engine::Random& random = engine::Random::global();
    dirX = random.real(-5, x);
    // One bound is fixed, the field sets the other: y = 12 gives 5 to 12.
    dirY = random.real(5, y);
    torque = random.real(5, t);
    if (!rB) return;
    rB->applyImpulse({dirX, dirY});
    rB->applyTorque(torque);
}

} // namespace game
