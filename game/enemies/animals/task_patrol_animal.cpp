/*
 * Wanders by applying the facing, reading the ground, wall and trap sensors, and then stepping,
 * pausing or flipping direction. Facing and movement direction are kept on the host, while the
 * pause timer belongs to this leaf. A pause ends the evaluation early, so the sensors are not
 * consulted again until it has run out.
 */
#include "game/enemies/animals/task_patrol_animal.hpp"

#include "game/enemies/sensors/animal_check_borders_and_objects.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"

namespace game {

using BehaviorTree::NodeState;

namespace {
// Percent chances per evaluation.
constexpr int kRandomTurn = 3;
constexpr int kPauseAtObstacle = 30;
} // namespace

TaskPatrolAnimal::TaskPatrolAnimal(engine::Object& transform) : AnimalLeaf(transform) {
    if (_animal) _hurtP = _animal->hurtP;
}

// Flag and vector must flip together: one sets the scale, the other the step, and the animal would
// walk backwards if they disagreed.
void TaskPatrolAnimal::ChangeDirection() {
    if (!_animal) return;
    const bool wasRight = _animal->isFacingRight;
    _animal->isFacingRight = !wasRight;
    _animal->movementDir = wasRight ? engine::Vec2{-1, 0} : engine::Vec2{1, 0};
}

// The flip is recorded at once, but Evaluate returns early while waiting, so the animal keeps its
// old facing until the pause is over.
void TaskPatrolAnimal::turnWithPause() {
    _waitCounter = 0;
    _waiting = true;
    setBool("Walking", false);
    setBool("Running", false);
    ChangeDirection();
}

NodeState TaskPatrolAnimal::Evaluate() {
    // Comes before the death check, so a calm animal's hurt object is switched off even when the
    // animal is dead.
    if (!aggressive() && _hurtP) _hurtP->setOwnActive(false);
    if (IsDead()) return state;
    if (!_animal) return state = NodeState::FAILURE;
    AnimalsAITree& animal = *_animal;
    noPatrol = animal.noPatrol;

    if (noPatrol) {
        setBool("Walking", false);
        setBool("Running", false);
        return state = NodeState::SUCCESS;
    }
    if (_waiting) {
        setBool("Walking", false);
        setBool("Running", false);
        _waitCounter += frameTime();
        if (_waitCounter >= _waitTime) {
            _waiting = false;
            setBool(animal.isAgressive ? "Running" : "Walking", true);
        }
        return state = NodeState::RUNNING;
    }

    _transform->setLocalScale({animal.isFacingRight ? 1.f : -1.f, 1, 1});
    refreshSensors();
    AnimalCheckBordersAndObjects* sensors = _rayCastsCheckersAnimals.get();
    const bool groundAhead = sensors && sensors->isGroundOnFront;
    const bool blocked = sensors && (sensors->isWall || !sensors->noHurtOnStep);

    if (groundAhead && !blocked) {
        // groundAhead is true only with sensors present, so the pointer needs no further check in
        // this branch.
        if (roll() < kRandomTurn || (sensors->FaceingPlayer() && animal.touchingPlayer)) {
            turnWithPause();
        } else {
            sensors->CheckRays();
            if (sensors->noHurtOnStep) {
                const engine::Vec3 p = _transform->position();
                const engine::Vec3 to{p.x + animal.movementDir.x, p.y + animal.movementDir.y, 0};
                if (animal.isAgressive) {
                    moveTowards(to, animal.chaseingSpeed * frameTime());
                    setBool("Walking", false);
                    setBool("Running", true);
                } else {
                    moveTowards(to, animal.speed * frameTime());
                    setBool("Walking", true);
                }
            }
        }
    } else if (groundAhead) {
        // A roll of 29 pauses with the direction unchanged, so the same obstacle is rolled for
        // again afterwards; a roll of 30 turns without a pause.
        if (roll() < kPauseAtObstacle) {
            _waitCounter = 0;
            _waiting = true;
            setBool("Walking", false);
            setBool("Running", false);
        } else {
            ChangeDirection();
        }
    } else {
        // At the end of its ground it turns with a pause, as the other patrols do, instead of standing.
        turnWithPause();
    }
    return state = NodeState::RUNNING;
}

} // namespace game
