/*
 * Walks the mage along its ledge by alternating between a pause and a step per evaluation. Each
 * walking evaluation sets the facing from `movementDir`, casts the sensor rays on that side, and
 * then either turns or moves. It answers RUNNING except while the host's `isAttacking` is set.
 */
#include "game/enemies/mage/task_patrol_or_idle.hpp"

#include <algorithm>

#include "engine/anim/state_animator.hpp"
#include "engine/core/random.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/trees/skeleton_mage_ai.hpp"

namespace game {

using BehaviorTree::NodeState;

namespace {
// Units per second along the ledge.
constexpr float kPatrolSpeed = 2;
// Percent chance per evaluation of turning for no reason.
constexpr int kRandomTurn = 3;
} // namespace

TaskPatrolOrIdle::TaskPatrolOrIdle(engine::Object& transform) : MageLeaf(transform) {}

NodeState TaskPatrolOrIdle::Evaluate() {
    if (_mage && _mage->isAttacking) return state = NodeState::FAILURE;
    if (_waiting) {
        _waitCounter += frameTime();
        if (_waitCounter >= _waitTime) {
            _waiting = false;
            if (_animator) _animator->setBoolParam("Walking", true);
        }
        return state = NodeState::RUNNING;
    }

    // The facing must be settled before the rays, which are told the side to look at.
    isFacingRight = !(movementDir.x < 0);
    if (_mage) _mage->isFacingRight = isFacingRight;
    _transform->setLocalScale({isFacingRight ? 1.f : -1.f, 1, 1});
    RayCastsCheckers* eyes = _rayCastsCheckers.get();
    if (eyes) {
        eyes->WhereIsFacing(isFacingRight);
        eyes->CheckRays();
    }
    const bool groundAhead = eyes && eyes->isGroundOnFront;
    const bool wallAhead = eyes && eyes->isWall;
    // Without sensors `groundAhead` is false and this branch returns, so `eyes` is not null below.
    // The direction flips at once, but the body turns only after the pause, when the facing is
    // next set.
    if (!groundAhead || wallAhead || engine::Random::global().integer(0, 100) < kRandomTurn) {
        _waitCounter = 0;
        _waiting = true;
        if (_animator) _animator->setBoolParam("Walking", false);
        movementDir = movementDir == engine::Vec2{1, 0} ? engine::Vec2{-1, 0} : engine::Vec2{1, 0};
        return state = NodeState::RUNNING;
    }
    if (eyes->isGround) {
        const engine::Vec3 p = _transform->position();
        // The goal lies one unit ahead and the move is cut to the step: 0.04 units for a frame of
        // 0.02 seconds.
        const float step = kPatrolSpeed * frameTime();
        const engine::Vec2 to{p.x + movementDir.x, p.y + movementDir.y};
        const engine::Vec2 delta = to - p.xy();
        const float length = delta.length();
        const engine::Vec2 move = length <= step || length == 0 ? delta : delta * (step / length);
        _transform->setPosition({p.x + move.x, p.y + move.y, 0});
    }
    return state = NodeState::RUNNING;
}

} // namespace game
