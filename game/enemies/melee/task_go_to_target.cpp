/*
 * Refreshes its tuning from the host, then measures the horizontal distance to the hero and moves,
 * leaps or gives up by it. A hero in reach gives SUCCESS, one past the band FAILURE, and one
 * between them RUNNING. Errors thrown on the way end as FAILURE with the target forgotten, so they
 * don't leave the leaf.
 */
#include "game/enemies/melee/task_go_to_target.hpp"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/trees/enemie_jump.hpp"
#include "game/enemies/trees/goblins_archer.hpp"
#include "game/enemies/trees/goblins_melee.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"

namespace game {

using BehaviorTree::NodeState;

namespace {
// The chase band reaches a little past the sight and starts a little inside the reach.
constexpr float kBandOutside = 1;
constexpr float kBandInside = 0.5f;
constexpr float kCatchTime = 3;
// Seconds between two berserk leaps at the least.
constexpr float kLeapPause = 3;
} // namespace

TaskGoToTarget::TaskGoToTarget(engine::Object& transform)
    : MeleeLeaf(transform), isFacingRight(transform.localScale().x > 0) {}

// Only the first host present is read, in the order goblin, skeleton, archer. The goblin's clips
// are copied once, while the list is empty; the numbers are copied anew each time. The archer
// supplies its melee ranges under other names.
void TaskGoToTarget::copyTuning() {
    if (_goblin) {
        GoblinsMelee& h = *_goblin;
        chaseing = h.chaseing;
        fovRange = h.fovRange;
        attackRange = h.attackRange;
        isRider = h.isRider;
        isGoblinAxe = h.isGoblinAxe;
        isJumping = h.isJumping;
        isSteppingBack = h.isSteppingBack;
        if (JumpSound.empty()) JumpSound = h.goblinJump;
    } else if (_skeleton) {
        SkeletonMelee& h = *_skeleton;
        chaseing = h.chaseing;
        fovRange = h.fovRange;
        attackRange = h.attackRange;
        isRider = false;
        isGoblinAxe = false;
        isJumping = false;
        isSteppingBack = h.isSteppingBack;
        JumpSound.clear();
    } else if (_archer) {
        GoblinsArcher& h = *_archer;
        chaseing = h.chaseing;
        fovRange = h.fovRangeMelee;
        attackRange = h.runAwayOrAttackMeleeRange;
        isRider = false;
        isGoblinAxe = false;
        isJumping = false;
        isSteppingBack = h.isSteppingBack;
        JumpSound.clear();
    }
    if (isRider && !isSteppingBack) setAnimatorSpeed(1);
}

void TaskGoToTarget::FaceingTowardsEnemy(engine::Vec3 at) {
    faceTowards(at, isFacingRight);
}

NodeState TaskGoToTarget::Evaluate() {
    copyTuning();
    if (IsDead()) return state;
    // A missing target is reported by throwing, and JumpSound.at() throws on too short a list.
    // Both end in the handler below, which also restarts the catch timer.
    try {
        return state = chase();
    } catch (const std::exception& e) {
        engine::log::error(std::string("TaskGoToTarget: ") + e.what());
        forgetTarget();
        timeToCatchPlayer = kCatchTime;
        return state = NodeState::FAILURE;
    }
}

void TaskGoToTarget::runAt(engine::Object& hero) {
    // The rays must be cast before isGroundOnFront is read. With no ground ahead, or no ray
    // checker at all, the enemy stays where it is.
    if (_rayCastsCheckers) _rayCastsCheckers->CheckRays();
    if (_rayCastsCheckers && _rayCastsCheckers->isGroundOnFront)
        moveTowardsX(hero.position().x, chaseing * frameTime());
}

NodeState TaskGoToTarget::chase() {
    // The field hides the inherited method of the same name, hence the qualified call.
    target = MeleeLeaf::target();
    if (!target) throw std::runtime_error("no target to chase");
    engine::Object& hero = *target;
    const float dist = std::abs(_transform->position().x - hero.position().x);

    // With attackRange 2 and fovRange 8 the band runs from 1.5 to 9. It overlaps the reach, so at
    // 1.8 the enemy still moves while the answer is already SUCCESS.
    if (dist > attackRange - kBandInside && dist < fovRange + kBandOutside && !isSteppingBack) {
        timeToCatchPlayer -= frameTime();
        FaceingTowardsEnemy(hero.position());
        if (!isGoblinAxe) {
            setBool(isRider ? "Running" : "Walking", true);
            runAt(hero);
        } else if (roll() <= 9 && !isJumping && tooEarlyJumping < 0) {
            tooEarlyJumping = kLeapPause;
            setBool("JumpUp", true);
            if (_enemyJump) _enemyJump->BerserkJump(isFacingRight);
            playClip(JumpSound.at(static_cast<size_t>(engine::Random::global().integer(0, 2))));
        } else {
            // The pause runs down only on these walking frames. It starts at 0 and must fall below
            // it, so the first frame in the band is never a leap.
            tooEarlyJumping -= frameTime();
            setBool("Walking", true);
            runAt(hero);
        }
        if (dist < attackRange && timeToCatchPlayer < 0) {
            forgetTarget();
            timeToCatchPlayer = kCatchTime;
            return NodeState::FAILURE;
        }
    }
    // While stepping back both distance blocks are skipped, so even a far hero gives RUNNING.
    if (dist > fovRange + kBandOutside && !isSteppingBack) {
        timeToCatchPlayer = kCatchTime;
        return NodeState::FAILURE;
    }
    return dist <= attackRange ? NodeState::SUCCESS : NodeState::RUNNING;
}

} // namespace game
