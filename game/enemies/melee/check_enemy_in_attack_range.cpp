/*
 * Decides what an enemy does about a hero already kept as "target" on the root. Evaluate refreshes
 * the tuning from the host, handles death and the cool-down, and hands over to inReach, which goes
 * through sight, facing, pause, stepping back and striking in that order, each able to end the
 * evaluation. Stepping back lasts over many evaluations and its flag is shared with the host, so
 * it has to be changed in both places.
 */
#include "game/enemies/melee/check_enemy_in_attack_range.hpp"

#include <cmath>
#include <string>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/project.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "game/enemies/body/enemies_standing_still.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/trees/goblins_archer.hpp"
#include "game/enemies/trees/goblins_melee.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"

namespace game {

using BehaviorTree::NodeState;

namespace {
// Without a hit, the ground "between" lies farther than any reach.
constexpr float kNoGround = 100;
// A stepping enemy gives up this close to the edge of its sight.
constexpr float kStepBackMargin = 0.5f;
} // namespace

// The pause length is drawn once per enemy, so several of them do not pause in step.
CheckEnemyInAttackRange::CheckEnemyInAttackRange(engine::Object& transform)
    : MeleeLeaf(transform), _waitTime(engine::Random::global().real(0.1f, 0.5f)),
      isFacingRight(transform.localScale().x > 0) {}

// The host's values overwrite the local ones at each evaluation, `isSteppingBack` included. Sounds
// are taken only while a list is still empty, which spares copying them each time.
void CheckEnemyInAttackRange::copyTuning() {
    if (_goblin) {
        GoblinsMelee& h = *_goblin;
        chaseing = h.chaseing;
        fovRange = h.fovRange;
        attackRange = h.attackRange;
        isRider = h.isRider;
        hasShield = h.hasShield;
        isGoblinAxe = h.isGoblinAxe;
        isJumping = h.isJumping;
        isSteppingBack = h.isSteppingBack;
        if (attackSound.empty() || jumpSound.empty()) {
            attackSound = h.goblinAttack;
            jumpSound = h.goblinJump;
        }
    } else if (_skeleton) {
        SkeletonMelee& h = *_skeleton;
        chaseing = h.chaseing;
        fovRange = h.fovRange;
        attackRange = h.attackRange;
        isRider = false;
        hasShield = h.hasShield;
        isGoblinAxe = false;
        isJumping = false;
        isSteppingBack = h.isSteppingBack;
        if (attackSound.empty()) attackSound = h.skeletonAttack;
        jumpSound.clear();
    } else if (_archer) {
        GoblinsArcher& h = *_archer;
        chaseing = h.chaseing;
        fovRange = h.fovRangeMelee;
        attackRange = h.meleeRunawayOrAttack;
        isRider = false;
        hasShield = false;
        isGoblinAxe = false;
        isJumping = h.isJumping;
        isSteppingBack = h.isSteppingBack;
        isSkeleton = h.isSkeleton;
        if (attackSound.empty()) attackSound = h.goblinAttack;
        // A skeleton archer lashes out from a little farther.
        if (isSkeleton) attackRange += 2;
    }
    // Undoes the double speed that StepBack gives a rider.
    if (isRider && !isSteppingBack) setAnimatorSpeed(1);
}

// Without this, the next copyTuning would bring back the host's old flag and undo a change made
// only here.
void CheckEnemyInAttackRange::setHostSteppingBack(bool value) {
    if (_goblin) _goblin->isSteppingBack = value;
    if (_skeleton) _skeleton->isSteppingBack = value;
    if (_archer) _archer->isSteppingBack = value;
}

void CheckEnemyInAttackRange::stopMoving() {
    setBool(isRider ? "Running" : "Walking", false);
}

void CheckEnemyInAttackRange::startPause() {
    _waiting = true;
}

// Compares the whole scale with the one faceTowards writes, so it holds only for a body scaled to
// 1 in size. A target at the same x counts as left in both.
bool CheckEnemyInAttackRange::IsFaceingTowardsEnemy(engine::Vec3 target) const {
    const engine::Vec3 want{target.x > _transform->position().x ? 1.f : -1.f, 1, 1};
    return (_transform->localScale() - want).sqrLength() < 1e-10f;
}

void CheckEnemyInAttackRange::FaceingTowardsEnemy(engine::Vec3 target) {
    faceTowards(target, isFacingRight);
}

NodeState CheckEnemyInAttackRange::Evaluate() {
    copyTuning();
    // IsDead has already put FAILURE into `state`.
    if (IsDead()) return state;

    engine::Object* t = target();
    if (!t) return state = NodeState::FAILURE;

    // The cool-down runs only in evaluations that have a target; without one the leaf returns
    // above and the timer stands still.
    attackCooldownTimer -= frameTime();
    if (attackCooldownTimer <= 0) attackCoolDown = false;

    try {
        return state = inReach(*t);
    } catch (const engine::MissingReference& e) {
        // The hero's body went away while the leaf used it.
        engine::log::error(std::string("CheckEnemyInAttackRange: ") + e.what());
        forgetTarget();
        return state = NodeState::FAILURE;
    }
}

NodeState CheckEnemyInAttackRange::inReach(engine::Object& target) {
    const engine::Vec3 self = _transform->position();
    const engine::Vec3 heroAt = target.position();
    Dist = std::abs(self.x - heroAt.x);

    const engine::Vec2 toHero = (heroAt - self).xy();
    const engine::Hit between = engine::physics().rayFirst(self.xy(), toHero, fovRange,
                                                           engine::QueryFilter::of(engine::Layers::mask({"Ground"})));
    const float b = between ? std::abs(between.point.x - self.x) : kNoGround;

    if (Dist < fovRange) {
        // Ground hit at 2 across with the hero at 5 hides him, and a hit at 7 does not. Forgetting
        // him makes the sighting leaf notice him anew before this leaf acts again.
        if (b < Dist) {
            forgetTarget();
            return NodeState::FAILURE;
        }
        // The first evaluation draws a delay of 0.2 to 2 seconds and later ones count it down. No
        // strike or step happens meanwhile, and the evaluation that finally turns the enemy still
        // ends here, which gives a hero who slips behind the shield some time.
        if (hasShield && !IsFaceingTowardsEnemy(heroAt)) {
            if (!isWaitingToFacePlayer) {
                setBool("Walking", false);
                isWaitingToFacePlayer = true;
                waitToFacePlayerCounter =
                    engine::Random::global().real(minWaitTimeToFacePlayer, maxWaitTimeToFacePlayer);
            } else {
                waitToFacePlayerCounter -= frameTime();
                if (waitToFacePlayerCounter <= 0) {
                    isWaitingToFacePlayer = false;
                    FaceingTowardsEnemy(heroAt);
                }
            }
            return NodeState::RUNNING;
        }
        FaceingTowardsEnemy(heroAt);
    }

    // The rays follow the turn above, because what counts as front and back depends on the facing.
    RayCastsCheckers* eyes = _rayCastsCheckers.get();
    if (eyes) {
        eyes->WhereIsFacing(isFacingRight);
        eyes->CheckRays();
    }
    Dist = std::abs(_transform->position().x - target.position().x);

    // The counter is zeroed as the pause ends, so startPause only needs to raise the flag.
    if (_waiting) {
        setBool("Walking", false);
        _waitCounter += frameTime();
        if (_waitCounter >= _waitTime) {
            _waiting = false;
            _waitCounter = 0;
            setBool(isRider ? "Running" : "Walking", true);
        }
        return NodeState::RUNNING;
    }

    if (isSteppingBack) {
        StepBack(target);
        const bool groundBehind = eyes && eyes->isGroundOnBack;
        const bool wallBehind = eyes && eyes->isBackWall;
        // With a sight of 5 the retreat ends beyond 4.5, before the hero drops out of range.
        // Distance and rays date from before this evaluation's step. StepBack may have stopped
        // already; stopping twice changes nothing.
        if (Dist > fovRange - kStepBackMargin || !groundBehind || wallBehind) StopSteppingBack();
        // The chase sees the host's flag too and holds still while it is set.
        return NodeState::FAILURE;
    }

    if (Dist > attackRange) return NodeState::FAILURE;

    // Off cool-down the enemy strikes in 80 of 100 cases. The second roll is a fresh draw that
    // splits the other 20 evenly, 10 to stepping back and 10 to a pause. During the cool-down only
    // those two remain, half and half.
    if (roll() >= 80 || attackCoolDown) {
        if (roll() < 50) {
            isSteppingBack = true;
            setHostSteppingBack(true);
            return NodeState::RUNNING;
        }
        stopMoving();
        startPause();
        return NodeState::SUCCESS;
    }
    stopMoving();
    if (_archer && isSkeleton)
        setTrigger("Attacking");
    else
        Attacking();
    // The cool-down is set before the cry, because playRandom throws on an empty list and the
    // catch in Evaluate does not take that exception.
    attackCoolDown = true;
    attackCooldownTimer = attackCooldownDuration;
    playRandom(attackSound);
    return NodeState::SUCCESS;
}

void CheckEnemyInAttackRange::Attacking() {
    if (!hasShield) {
        setTrigger("Attacking");
        return;
    }
    // A single draw is used for all three, giving 31, 30 and 39 chances in 100 (0 to 30, 31 to 60,
    // 61 to 99).
    const int r = roll();
    setTrigger(r <= 30 ? "Attacking" : r <= 60 ? "Attacking2" : "Attacking3");
}

NodeState CheckEnemyInAttackRange::StepBack(engine::Object& target) {
    RayCastsCheckers* eyes = _rayCastsCheckers.get();
    const bool groundBehind = eyes && eyes->isGroundOnBack;
    const bool wallBehind = eyes && eyes->isBackWall;
    const bool touched = _enemiesStandingStill && _enemiesStandingStill->playerIsTouching;
    if (groundBehind && !wallBehind && !touched) {
        // `timeToStepBack` is a budget for one retreat, spent only while the way back is free and
        // the hero is not touching the enemy.
        timeToStepBack -= frameTime();
        if (timeToStepBack >= 0) {
            if (isRider) {
                setBool("Walking", true);
                setBool("Running", false);
                setAnimatorSpeed(2);
            } else {
                setBool("Walking", true);
            }
            const float x = _transform->position().x;
            // Away from the hero: he stands to the right, so the enemy moves left. The scale is
            // left alone, so it backs off still facing him.
            const float away = target.position().x > x ? -1.f : 1.f;
            moveTowardsX(x + away * chaseing * frameTime(), chaseing * frameTime());
            // Only 98 and 99 pass, a chance of 2 in 100 per evaluation to break off early and
            // pause.
            if (roll() > 97) {
                StopSteppingBack();
                startPause();
            }
            return NodeState::RUNNING;
        }
    }
    StopSteppingBack();
    return NodeState::FAILURE;
}

// Refills the three seconds for the next retreat and clears the flag here and on the host, so the
// chase may move again.
NodeState CheckEnemyInAttackRange::StopSteppingBack() {
    timeToStepBack = 3;
    isSteppingBack = false;
    setHostSteppingBack(false);
    return NodeState::FAILURE;
}

} // namespace game
