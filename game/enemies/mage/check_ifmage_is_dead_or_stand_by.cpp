/*
 * A mage that is dead or collapsed fails here, and each such evaluation resets the teleport flags
 * and the body's constraints.
 */
#include "game/enemies/mage/check_ifmage_is_dead_or_stand_by.hpp"

namespace game {

using BehaviorTree::NodeState;

CheckifMageisDeadOrStandBy::CheckifMageisDeadOrStandBy(engine::Object& transform) : MageLeaf(transform) {}

NodeState CheckifMageisDeadOrStandBy::Evaluate() {
    if (!dead()) return state = NodeState::SUCCESS;
    ResetTeleport();
    return state = NodeState::FAILURE;
}

} // namespace game
