/*
 * Runs the animal horizontally at the stored target and reports success once it is in strike
 * range. Evaluate refreshes its settings from the host, deals with death and calm, and hands over
 * to charge, whose exceptions it turns into a failure with the target forgotten. The catch timer
 * lives across evaluations and drains only while the charge is on.
 */
#include "game/enemies/animals/task_go_to_target_animal.hpp"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "game/enemies/sensors/animal_check_borders_and_objects.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"

namespace game {

using BehaviorTree::NodeState;

namespace {
constexpr float kCatchTime = 3;
// The charge starts this far inside the strike range and reaches this far beyond sight.
constexpr float kInnerMargin = 0.5f;
constexpr float kOuterMargin = 1;
} // namespace

TaskGoToTargetAnimal::TaskGoToTargetAnimal(engine::Object& transform) : AnimalLeaf(transform) {}

NodeState TaskGoToTargetAnimal::Evaluate() {
    if (_animal) {
        isSteppingBack = _animal->isSteppingBack;
        chaseingSpeed = _animal->chaseingSpeed;
        fovRange = _animal->fovRange;
        attackRange = _animal->attackRange;
    }
    if (!isSteppingBack) setAnimatorSpeed(1);
    if (IsDead()) return state;
    if (!aggressive()) return state = NodeState::FAILURE;
    try {
        return state = charge();
    } catch (const std::exception& e) {
        // Typically the hero's body went away: the next sighting stores the new one.
        timeToCatchPlayer = kCatchTime;
        forgetTarget();
        engine::log::error(std::string("TaskGoToTargetAnimal: ") + e.what());
        return state = NodeState::FAILURE;
    }
}

NodeState TaskGoToTargetAnimal::charge() {
    target = AnimalLeaf::target();
    const engine::Vec3 targetAt = target->position();
    const engine::Vec3 self = _transform->position();
    const float Dist = std::abs(self.x - targetAt.x);
    const AnimalCheckBordersAndObjects* sensors = _rayCastsCheckersAnimals.get();

    // With an attackRange of 2 and a fovRange of 8 the band runs from 1.5 to 9, ends excluded. It
    // overlaps the strike range between 1.5 and 2, and only there can the give-up test below be
    // met.
    if (attackRange - kInnerMargin < Dist && Dist < fovRange + kOuterMargin && !isSteppingBack && sensors &&
        sensors->noHurtOnStep) {
        timeToCatchPlayer -= frameTime();
        turnTowards(targetAt);
        setBool("Running", true);
        refreshSensors();
        // Own y and z are kept so the run stays level; without ground in front the animal turns
        // and uses up its time but takes no step.
        if (sensors->isGroundOnFront) moveTowards({targetAt.x, self.y, self.z}, chaseingSpeed * frameTime());
        if (Dist < attackRange && timeToCatchPlayer < 0) {
            timeToCatchPlayer = kCatchTime;
            forgetTarget();
            return NodeState::FAILURE;
        }
    }
    // Being out of range refills the timer and fails, but leaves the stored target in place,
    // unlike the give-up above.
    if (Dist > fovRange + kOuterMargin && !isSteppingBack) {
        timeToCatchPlayer = kCatchTime;
        return NodeState::FAILURE;
    }
    // Dist was measured before the step, so a step that brings the animal into strike range is
    // reported at the next evaluation.
    return Dist <= attackRange ? NodeState::SUCCESS : NodeState::RUNNING;
}

} // namespace game
