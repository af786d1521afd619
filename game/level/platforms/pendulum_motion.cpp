/*
 * Sets the angle each frame from accumulated time, so the swing does not drift from its start
 * angle. The collision helper here also serves PendulumImpulse.
 */
#include "game/level/platforms/pendulum_motion.hpp"

#include <cmath>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace game {

void ignoreCollisionsWith(engine::Object& self, engine::Object* ignored) {
    if (!ignored) return;
    auto* own = self.get<engine::Collider>();
    auto* theirs = ignored->get<engine::Collider>();
    if (own && theirs) engine::physics().ignorePair(*own, *theirs, true);
}

void PendulumMotion::describe(engine::TypeBuilder<PendulumMotion>& t) {
    using P = PendulumMotion;
    t.field("speed", &P::speed).field("maxAngle", &P::maxAngle).field("ignoredObject", &P::ignoredObject);
}

void PendulumMotion::begin() {
    _startAngle = object().eulerZ();
    ignoreCollisionsWith(object(), ignoredObject.get());
}

void PendulumMotion::frame() {
    // The speed scales the sine's phase in radians: at 2, a full swing there and back takes about
    // 3.14 seconds.
    _time += static_cast<float>(world().clock().frameDt()) * speed;
    object().setEulerZ(_startAngle + maxAngle * std::sin(_time));
}

} // namespace game
