/*
 * Copies the stun flag from the skeleton and, while its own timer lasts, clears the movement flags
 * and answers RUNNING to hold the branch; afterwards it clears the flag on both sides and answers
 * SUCCESS.
 */
#include "game/enemies/melee/skeleton_stoned_checker.hpp"

#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"

namespace game {

using BehaviorTree::NodeState;

SkeletonStonedChecker::SkeletonStonedChecker(engine::Object& transform) : MeleeLeaf(transform) {}

NodeState SkeletonStonedChecker::Evaluate() {
    if (_skeleton) isStoned = _skeleton->isStoned;
    if (_enemiesDamage && _enemiesDamage->dead) {
        setBool("JumpUp", false);
        setBool("Walking", false);
        setBool("Running", false);
    }
    if (IsDead()) return state;

    if (isStoned && timeRestoreStoned >= 0) {
        setBool("JumpUp", false);
        setBool("Walking", false);
        setBool("Running", false);
        timeRestoreStoned -= frameTime();
        if (_skeleton) _skeleton->InstantiateStars();
        return state = NodeState::RUNNING;
    }
    isStoned = false;
    if (_skeleton) {
        _skeleton->isStoned = false;
        _skeleton->starsInstantiated = false;
    }
    // Also reached on unstunned frames, so a new stun starts with the full time. A hit during a
    // stun doesn't lengthen it.
    timeRestoreStoned = kStunTime;
    return state = NodeState::SUCCESS;
}

} // namespace game
