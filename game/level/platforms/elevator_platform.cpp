/*
 * Each frame moves the platform towards the target waypoint by at most one step, and on arrival
 * advanceTarget picks the next. Collisions with the hero never move it: they only set
 * playerOnBoard and goesForward, which steer that choice when the movement is not perpetual.
 */
#include "game/level/platforms/elevator_platform.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

void ElevatorPlatform::describe(engine::TypeBuilder<ElevatorPlatform>& t) {
    using E = ElevatorPlatform;
    t.field("waypoints", &E::waypoints)
        .field("moveSpeed", &E::moveSpeed)
        .field("target", &E::target)
        .field("hasToMoveForward", &E::hasToMoveForward)
        .field("goesForward", &E::goesForward)
        .field("perpetualMovement", &E::perpetualMovement);
}

void ElevatorPlatform::begin() {
    pOne = world().findFirst<PlayerOneScript>();
    if (waypoints.empty()) engine::log::error("ElevatorPlatform '" + object().path() + "': no waypoints, it stays put");
}

// Perpetual movement wraps round: three waypoints give 0, 1, 2, 0. Otherwise the index stops at
// either end, so the platform waits at 2 or at 0.
void ElevatorPlatform::advanceTarget() {
    const int last = static_cast<int>(waypoints.size()) - 1;
    if (perpetualMovement) {
        if (hasToMoveForward)
            target = target >= last ? 0 : target + 1;
        else
            target = target <= 0 ? last : target - 1;
    } else if (goesForward) {
        target = std::min(target + 1, last);
    } else {
        target = std::max(target - 1, 0);
    }
}

void ElevatorPlatform::frame() {
    if (!pOne) pOne = world().findFirst<PlayerOneScript>();
    if (waypoints.empty()) return;
    // The index can be set from data, so one outside the list starts again at 0 before it is used.
    if (target < 0 || target >= static_cast<int>(waypoints.size())) target = 0;
    engine::Object* goal = waypoints[static_cast<size_t>(target)].get();
    if (!goal) return;
    const engine::Vec2 at = object().position().xy();
    // Arrival in the plane: the platform stays at z 0 whatever depth its waypoints were given.
    if (at == goal->position().xy()) {
        advanceTarget();
        goal = waypoints[static_cast<size_t>(target)].get();
        if (!goal) return;
    }
    // Comes after the arrival check and leaves target alone, so a change of direction takes effect
    // at the next arrival; the current leg is finished first.
    if (!perpetualMovement && playerOnBoard) goesForward = hasToMoveForward;

    const float step = moveSpeed * static_cast<float>(world().clock().frameDt());
    const engine::Vec2 to = goal->position().xy() - at;
    const float dist = to.length();
    // A step that would reach or pass the goal lands on its exact coordinates, which the equality
    // test for arrival relies on. With a step of 0.5, a distance of 0.3 lands on the goal and a
    // distance of 2 covers a quarter of the way.
    const engine::Vec2 next = dist <= step || dist == 0 ? goal->position().xy() : at + to * (step / dist);
    object().setPosition({next.x, next.y, 0});
}

// Called on the first contact and while it lasts, so a hero whose isOnPlatform turns true only
// after touching still counts as on board.
void ElevatorPlatform::boardCheck(const engine::Collision& col) {
    if (perpetualMovement || !col.otherObject || !col.otherObject->hasTag("PlayerOne")) return;
    if (!pOne) pOne = world().findFirst<PlayerOneScript>();
    if (pOne && pOne->isOnPlatform) playerOnBoard = true;
}

void ElevatorPlatform::collisionBegin(const engine::Collision& col) {
    boardCheck(col);
}

void ElevatorPlatform::collisionStay(const engine::Collision& col) {
    boardCheck(col);
}

void ElevatorPlatform::collisionEnd(const engine::Collision& col) {
    if (perpetualMovement || !col.otherObject || !col.otherObject->hasTag("PlayerOne")) return;
    playerOnBoard = false;
    // With hasToMoveForward set, the platform now works its way back to waypoint 0 and waits
    // there.
    goesForward = !hasToMoveForward;
}

} // namespace game
