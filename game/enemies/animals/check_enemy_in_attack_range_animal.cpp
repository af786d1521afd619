/*
 * Chooses between striking, backing off and pausing once a target is close, and otherwise fails so
 * that another branch can act. Each evaluation first copies the host's settings, then checks
 * death, aggression and target, and only then measures distances. Facing comes before the sensors,
 * and a running pause or back-off comes before a new choice. The back-off flag lives both here and
 * on the host, and the host's copy wins at the next evaluation, so changes must be written to
 * both.
 */
#include "game/enemies/animals/check_enemy_in_attack_range_animal.hpp"

#include <cmath>
#include <string>

#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/enemies/body/enemies_standing_still.hpp"
#include "game/enemies/sensors/animal_check_borders_and_objects.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"

namespace game {

using BehaviorTree::NodeState;

namespace {
// A backing animal stops this short of the edge of its sight.
constexpr float kStepBackMargin = 0.5f;
constexpr float kStepBackTime = 3;
// Percent chances per evaluation.
constexpr int kStrike = 80;
constexpr int kBackOff = 50;
constexpr int kStopBackingAbove = 97;
// Backing off plays the walk at double speed.
constexpr float kBackOffAnimSpeed = 2;
} // namespace

CheckEnemyInAttackRangeAnimal::CheckEnemyInAttackRangeAnimal(engine::Object& transform)
    : AnimalLeaf(transform), _waitTime(engine::Random::global().real(0.1f, 0.5f)) {}

NodeState CheckEnemyInAttackRangeAnimal::Evaluate() {
    if (_animal) {
        AnimalsAITree& h = *_animal;
        chaseingSpeed = h.chaseingSpeed;
        isSteppingBack = h.isSteppingBack;
        fovRange = h.fovRange;
        attackRange = h.attackRange;
        if (attackSound.empty()) attackSound = h.animalAttackSound;
    }
    // StepBack raises the animator speed, and this brings it back to normal on the first
    // evaluation after the back-off has ended.
    if (!isSteppingBack) setAnimatorSpeed(1);
    if (IsDead()) return state;
    engine::Ref<engine::Object> t = target();
    if (!aggressive() || !t) return state = NodeState::FAILURE;

    // The cooldown runs down only in evaluations that get this far, so it stands still while there
    // is no target.
    attackCooldownTimer -= frameTime();
    if (attackCooldownTimer <= 0) attackCoolDown = false;

    try {
        return state = inReach(*t);
    } catch (const engine::MissingReference& e) {
        engine::log::error(std::string("CheckEnemyInAttackRangeAnimal: ") + e.what());
        // Dropping the target makes later evaluations stop at the target check until a new one is
        // stored.
        forgetTarget();
        return state = NodeState::FAILURE;
    }
}

NodeState CheckEnemyInAttackRangeAnimal::inReach(engine::Object& target) {
    Dist = std::abs(_transform->position().x - target.position().x);
    const float wall = wallDistanceAhead(fovRange);

    if (Dist < fovRange) {
        // Ground nearer than the target blocks it: with a wall at 3 and the target at 5, the
        // target is forgotten.
        if (wall < Dist) {
            forgetTarget();
            return NodeState::FAILURE;
        }
        const bool heroRight = target.position().x > _transform->position().x;
        const engine::Vec3 scale = _transform->localScale();
        // Exact comparison works because turnTowards writes exactly 1 or -1.
        const bool faces = scale.y == 1 && scale.z == 1 && (heroRight ? scale.x == 1 : scale.x == -1);
        if (faces) {
            turnTowards(target.position());
        } else {
            // The first evaluation with the wrong facing stops the animal and draws a delay. Later
            // ones count it down and then turn, answering RUNNING throughout, so no strike starts
            // before the turn.
            if (isWaitingToFacePlayer) {
                waitToFacePlayerCounter -= frameTime();
                if (waitToFacePlayerCounter <= 0) {
                    isWaitingToFacePlayer = false;
                    turnTowards(target.position());
                }
            } else {
                setBool("Walking", false);
                setBool("Running", false);
                isWaitingToFacePlayer = true;
                waitToFacePlayerCounter =
                    engine::Random::global().real(minWaitTimeToFacePlayer, maxWaitTimeToFacePlayer);
            }
            return NodeState::RUNNING;
        }
    }

    // The look must follow any turn above, since the sensors are given the current facing.
    refreshSensors();
    Dist = std::abs(_transform->position().x - target.position().x);

    if (_waiting) {
        setBool("Walking", false);
        setBool("Running", false);
        _waitCounter += frameTime();
        if (_waitCounter >= _waitTime) {
            _waiting = false;
            _waitCounter = 0;
            setBool("Running", true);
        }
        return NodeState::RUNNING;
    }

    if (isSteppingBack) {
        StepBack(target);
        const AnimalCheckBordersAndObjects* s = _rayCastsCheckersAnimals.get();
        // With a sight of 8 the back-off ends beyond 7.5. It also ends when there is a wall or no
        // ground behind.
        if (Dist > fovRange - kStepBackMargin || (s && (!s->isGroundOnBack || s->isBackWall))) endStepBack();
        // The charge branch runs next in the same evaluation and stays put while the back-off lasts.
        return NodeState::FAILURE;
    }

    if (Dist > attackRange) return NodeState::FAILURE;

    // The two rolls are independent. Off cooldown this gives 80% strike, 10% back off and 10%
    // pause; on cooldown, half back off and half pause.
    if (roll() < kStrike && !isSteppingBack && !attackCoolDown) {
        setBool("Running", false);
        setBool("Walking", false);
        setTrigger("Attacking");
        attackCoolDown = true;
        attackCooldownTimer = attackCooldownDuration;
        if (!attackSound.empty())
            playClip(
                attackSound[static_cast<size_t>(engine::Random::global().index(static_cast<int>(attackSound.size())))]);
        return NodeState::SUCCESS;
    }
    if (roll() < kBackOff) {
        isSteppingBack = true;
        // Without this write the next evaluation would copy false from the host and cancel the
        // back-off.
        if (_animal) _animal->isSteppingBack = true;
        return NodeState::RUNNING;
    }
    startWaiting();
    return NodeState::SUCCESS;
}

void CheckEnemyInAttackRangeAnimal::endStepBack() {
    // Refills the time for the next back-off.
    timeToStepBack = kStepBackTime;
    isSteppingBack = false;
    if (_animal) _animal->isSteppingBack = false;
}

void CheckEnemyInAttackRangeAnimal::startWaiting() {
    setBool("Running", false);
    setBool("Walking", false);
    _waiting = true;
}

void CheckEnemyInAttackRangeAnimal::StepBack(engine::Object& target) {
    timeToStepBack -= frameTime();
    const bool pinned = _enemiesStandingStill && _enemiesStandingStill->playerIsTouching && _rayCastsCheckersAnimals &&
                        _rayCastsCheckersAnimals->isBackWall;
    // Ending here only clears the flags and refills the timer; the step below is still taken in
    // this evaluation.
    if (timeToStepBack < 0 || pinned) endStepBack();

    setBool("Walking", true);
    setBool("Running", false);
    setAnimatorSpeed(kBackOffAnimSpeed);

    const engine::Vec3 p = _transform->position();
    const float away = p.x - target.position().x;
    if (away != 0) {
        const float step = chaseingSpeed * frameTime();
        // With the animal at 4 and the target at 6, away is -2 and the animal moves left. At equal
        // x it stays put.
        _transform->setPosition({p.x + (away > 0 ? step : -step), p.y, p.z});
    }

    // Only 98 and 99 pass, a 2% chance per evaluation. The pause must come after the walk flag is
    // set above, because it clears that flag.
    if (roll() > kStopBackingAbove) {
        endStepBack();
        startWaiting();
    }
}

} // namespace game
