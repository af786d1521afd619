/*
 * Gives the body one torque each time the interval has run out, the first one positive, then flips
 * the sign.
 */
#include "game/level/platforms/pendulum_impulse.hpp"

#include "engine/scene/world.hpp"
#include "game/level/platforms/pendulum_motion.hpp"

namespace game {

void PendulumImpulse::describe(engine::TypeBuilder<PendulumImpulse>& t) {
    using P = PendulumImpulse;
    t.field("torqueMagnitude", &P::torqueMagnitude)
        .field("interval", &P::interval)
        .field("ignoredObject", &P::ignoredObject);
}

void PendulumImpulse::begin() {
    _rb = get<engine::Body>();
    _applyRightTorque = true;
    ignoreCollisionsWith(object(), ignoredObject.get());
}

void PendulumImpulse::physicsStep() {
    _timer += static_cast<float>(world().clock().frameDt());
    if (_timer < interval) return;
    if (_rb) _rb->applyTorque(_applyRightTorque ? torqueMagnitude : -torqueMagnitude);
    // Starting from zero drops the excess: with an interval of 0.5 and steps of 0.2, the torque
    // comes every 0.6.
    _timer = 0;
    _applyRightTorque = !_applyRightTorque;
}

} // namespace game
