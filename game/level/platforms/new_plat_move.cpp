/*
 * Moves a platform by setting its position, either on a circle or along a direction that can
 * reverse. Both modes measure from previousPosition, which stays fixed during a run. For reuse,
 * wake records the starting settings, ResetFromTemplate restores them, PlaceAt sets a new
 * reference and DropRiders sheds what was picked up.
 */
#include "game/level/platforms/new_plat_move.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/level/platforms/platform_riders.hpp"

namespace game {

namespace {
constexpr int kLayerSolidRole = 6;
constexpr int kLayerReverses = 7;
} // namespace

void NewPlatMove::describe(engine::TypeBuilder<NewPlatMove>& t) {
    using N = NewPlatMove;
    t.field("limitedMovement", &N::limitedMovement)
        .field("moveDirection", &N::moveDirection)
        .field("moveSpeed", &N::moveSpeed)
        .field("movRangeMax", &N::movRangeMax)
        .field("movRangeMin", &N::movRangeMin)
        .field("circleMovement", &N::circleMovement)
        .field("horizontalMovement", &N::horizontalMovement)
        .field("changeOnCollision", &N::changeOnCollision)
        .field("radius", &N::radius)
        .field("clockwise", &N::clockwise)
        .field("angle", &N::angle);
}

// Recorded before a run can change these fields; the child count must be taken while no rider is
// attached.
void NewPlatMove::wake() {
    templateDirection_ = moveDirection;
    templateAngle_ = angle;
    templateChangeOnCollision_ = changeOnCollision;
    ownChildren_ = object().numChildren();
}

void NewPlatMove::begin() {
    previousPosition = object().position();
}

void NewPlatMove::physicsStep() {
    const float dt = static_cast<float>(world().clock().frameDt());
    engine::Object& o = object();
    if (circleMovement) {
        // Clockwise turns the angle downwards here (the fixed circling platform turns the other way).
        angle += clockwise ? -moveSpeed * dt : moveSpeed * dt;
        // Worked out from the centre each step, so no error builds up in the position. With radius
        // 2 and angle 0 the platform is 2 to the right of its centre; z is kept.
        engine::Vec3 p = o.position();
        p.x = previousPosition.x + std::cos(angle) * radius;
        p.y = previousPosition.y + std::sin(angle) * radius;
        o.setPosition(p);
        return;
    }
    o.setPosition(o.position() + moveDirection * (moveSpeed * dt));
    if (!limitedMovement) return;
    // No clamp: the platform turns one step past its limit.
    const float at = horizontalMovement ? o.position().x : o.position().y;
    // Both ranges are distances from the reference: at 10, with a maximum of 3 and a minimum of 2,
    // it turns at 13 and at 8.
    const float ref = horizontalMovement ? previousPosition.x : previousPosition.y;
    if (at >= ref + movRangeMax || at <= ref - movRangeMin) moveDirection = moveDirection * -1.0f;
}

void NewPlatMove::collisionBegin(const engine::Collision& col) {
    if (!col.otherObject) return;
    const int layer = col.otherObject->layer();
    // The first layer reverses it whatever changeOnCollision says; the second needs the flag.
    if (layer == kLayerReverses || (layer == kLayerSolidRole && changeOnCollision))
        moveDirection = moveDirection * -1.0f;
}

// Speed and axis are not restored; PlatSpawner writes both for each platform it sends.
void NewPlatMove::ResetFromTemplate() {
    moveDirection = templateDirection_;
    angle = templateAngle_;
    changeOnCollision = templateChangeOnCollision_;
}

void NewPlatMove::PlaceAt(engine::Vec3 position) {
    object().setPosition(position);
    // Without this, limits and circle would still be measured from the previous run's place.
    previousPosition = position;
}

void NewPlatMove::DropRiders() {
    dropRiders(object(), ownChildren_);
}

} // namespace game
