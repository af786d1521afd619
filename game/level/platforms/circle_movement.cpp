/*
 * Each physics step advances the angle and works out the position afresh from the centre, so
 * errors in position do not add up; z is left as it is.
 */
#include "game/level/platforms/circle_movement.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void CircleMovement::describe(engine::TypeBuilder<CircleMovement>& t) {
    using C = CircleMovement;
    t.field("platSpeed", &C::platSpeed)
        .field("radius", &C::radius)
        .field("clockwise", &C::clockwise)
        .field("angle", &C::angle);
}

void CircleMovement::begin() {
    // The start position is the centre, not a point on the circle: with radius 2 and angle 0 the
    // first step moves the platform about 2 to the right.
    centerPosition = object().position();
}

void CircleMovement::physicsStep() {
    const float dt = static_cast<float>(world().clock().frameDt());
    // Clockwise turns the angle upwards here (the pooled platform turns the other way).
    angle += clockwise ? platSpeed * dt : -platSpeed * dt;
    engine::Vec3 p = object().position();
    p.x = centerPosition.x + std::cos(angle) * radius;
    p.y = centerPosition.y + std::sin(angle) * radius;
    object().setPosition(p);
}

} // namespace game
