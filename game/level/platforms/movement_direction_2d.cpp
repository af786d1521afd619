/*
 * Compares the object's x with the last recorded position and turns it while the angle is inside
 * the window for that direction. The angle is read back after each turn, so the next frame's test
 * sees the wrapped value.
 */
#include "game/level/platforms/movement_direction_2d.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void MovementDirection2D::describe(engine::TypeBuilder<MovementDirection2D>& t) {
    using M = MovementDirection2D;
    t.field("currentAngle", &M::currentAngle)
        .field("rotationAngle", &M::rotationAngle)
        .field("rightmaxAngle", &M::rightmaxAngle)
        .field("leftmaxAngle", &M::leftmaxAngle);
}

void MovementDirection2D::begin() {
    previousPosition = object().position();
}

void MovementDirection2D::frame() {
    engine::Object& o = object();
    const engine::Vec3 p = o.position();
    // The old position is kept here, so slow drift adds up until it passes 0.00001 units.
    if ((p - previousPosition).sqrLength() < 1e-10f) return;
    const float turn = rotationAngle * static_cast<float>(world().clock().frameDt());
    const bool left = p.x < previousPosition.x;
    const bool right = p.x > previousPosition.x;
    bool turned = false;
    if (left && (currentAngle > 290 || (currentAngle > 0 && currentAngle <= leftmaxAngle))) {
        o.rotateZ(turn);
        // The windows span the wrap at 360: moving right from 5, the angle falls through 0, reads
        // just under 360, and stops turning at 300 or below.
        turned = true;
    } else if (right && (currentAngle < 11 || (currentAngle > 300 && currentAngle <= rightmaxAngle))) {
        o.rotateZ(-turn);
        turned = true;
    }
    if (turned) currentAngle = o.eulerZ();
    previousPosition = p;
}

} // namespace game
