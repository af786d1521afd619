/*
 * Moves the piston toward one target height at a time and, on reaching it, swaps direction, target
 * and wait together. Both targets are reckoned from the position stored at begin, so errors do not
 * add up over the cycles. The edge collider is redrawn after each move.
 */
#include "game/level/crushers/smashing_object.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/edge_collider.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {
namespace {

// The landing is told when the hero is within about half a screen of the piston, where he would see it;
// a piston far off would otherwise fill the trace of every play of its map.
constexpr float kSeenFrom = 9;

} // namespace

void SmashingObject::describe(engine::TypeBuilder<SmashingObject>& t) {
    using S = SmashingObject;
    t.field("upVelocity", &S::upVelocity)
        .field("downVelocity", &S::downVelocity)
        .field("upDistance", &S::upDistance)
        .field("downDistance", &S::downDistance)
        .field("timeAtTop", &S::timeAtTop)
        .field("timeAtBottom", &S::timeAtBottom)
        .field("edgeCollider", &S::edgeCollider)
        .field("startEdgeColPos", &S::startEdgeColPos)
        .field("colliderHeightOffset", &S::colliderHeightOffset)
        .field("goingUp", &S::goingUp);
}

void SmashingObject::begin() {
    startPosition = object().position().xy();
    targetPositionY = startPosition.y + upDistance;
    if (edgeCollider) updateEdge();
}

void SmashingObject::frame() {
    const float dt = static_cast<float>(world().clock().frameDt());
    // The frame that uses up the wait still returns, so movement resumes one frame later.
    if (waitTimer > 0) {
        waitTimer -= dt;
        return;
    }
    const engine::Vec3 at = object().position();
    const float maxStep = (goingUp ? upVelocity : downVelocity) * dt;
    // The step is limited by maxStep: at a downVelocity of 1 and a frame of 0.02 s it is 0.02
    // units. The x goal is the starting x, so a piston pushed aside is drawn back.
    const engine::Vec2 next = engine::mathf::approach(at.xy(), {startPosition.x, targetPositionY}, maxStep);
    object().setPosition({next.x, next.y, 0});
    // This follows setPosition because updateEdge reads the object's height.
    if (edgeCollider) updateEdge();
    if (goingUp && next.y >= targetPositionY) {
        goingUp = false;
        // With the default distances of 3, a full stroke is 6 units: 6 s down at speed 1 and 3 s
        // up at speed 2, each followed by a 1 s pause.
        targetPositionY = startPosition.y - downDistance;
        waitTimer = timeAtTop;
    } else if (!goingUp && next.y <= targetPositionY) {
        goingUp = true;
        targetPositionY = startPosition.y + upDistance;
        waitTimer = timeAtBottom;
        engine::Ref<PlayerOneScript> hero = world().findFirst<PlayerOneScript>();
        // Just the horizontal distance counts; a hero far above or below still gets the line
        // logged.
        if (hero && std::abs(hero->object().position().x - next.x) <= kSeenFrom)
            engine::log::info("The piston '" + object().name() + "' comes down");
    }
}

void SmashingObject::updateEdge() {
    // The lower point has x 0 and the piston's height less the offset: at 4 with 1.5 it lies at
    // 2.5. The collider is used unchecked, so callers test edgeCollider first.
    bottomPoint = {0, object().position().y - colliderHeightOffset};
    edgeCollider->setPoints({startEdgeColPos, bottomPoint});
}

} // namespace game
