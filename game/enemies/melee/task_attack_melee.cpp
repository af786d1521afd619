/*
 * Adds up frame time while there is a target, fires the strike when the sum reaches kAttackTime,
 * and answers RUNNING in every case.
 */
#include "game/enemies/melee/task_attack_melee.hpp"

#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using BehaviorTree::NodeState;

TaskAttackMelee::TaskAttackMelee(engine::Object& transform) : MeleeLeaf(transform) {}

NodeState TaskAttackMelee::Evaluate() {
    if (!target()) return state = NodeState::RUNNING;
    _attackCounter += frameTime();
    if (_attackCounter >= kAttackTime) {
        // The overshoot is dropped: at 1.03 s the next count starts from 0.
        _attackCounter = 0;
        setTrigger("Attacking");
        if (GlobalVarsInGame::playerIsDead) forgetTarget();
    }
    return state = NodeState::RUNNING;
}

} // namespace game
