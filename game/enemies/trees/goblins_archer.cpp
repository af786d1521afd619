/*
 * Registers the archer's tunable fields and builds its decision tree. The nodes are handed the
 * owner object rather than this component, so they have to reach the tuning through that object.
 * What the archer does is decided by the order of the selector's children and by the one node that
 * depends on isSkeleton.
 */
#include "game/enemies/trees/goblins_archer.hpp"

#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "game/enemies/archers/check_enemy_in_attack_range_archer.hpp"
#include "game/enemies/archers/check_enemy_in_fov_melee_range_archer.hpp"
#include "game/enemies/archers/task_archer_run_from_target.hpp"
#include "game/enemies/archers/task_patrol_archer.hpp"
#include "game/enemies/behavior_tree/selector.hpp"
#include "game/enemies/behavior_tree/sequence.hpp"
#include "game/enemies/melee/check_enemy_in_attack_range.hpp"
#include "game/enemies/melee/task_go_to_target.hpp"

namespace game {

void GoblinsArcher::describe(engine::TypeBuilder<GoblinsArcher>& t) {
    using A = GoblinsArcher;
    t.field("speed", &A::speed)
        .field("chaseing", &A::chaseing)
        .field("running", &A::running)
        .field("runAwayOrAttackMeleeRange", &A::runAwayOrAttackMeleeRange)
        .field("fovRangeMelee", &A::fovRangeMelee)
        .field("meleeRunawayOrAttack", &A::meleeRunawayOrAttack)
        .field("fovRangeArrow", &A::fovRangeArrow)
        .field("isSkeleton", &A::isSkeleton)
        .field("noPatrol", &A::noPatrol)
        .field("isSteppingBack", &A::isSteppingBack)
        .field("isRelocating", &A::isRelocating)
        .field("shootFailed", &A::shootFailed)
        .field("isJumping", &A::isJumping)
        .field("goblinAttack", &A::goblinAttack)
        .field("goblinSees", &A::goblinSees)
        .field("goblinJump", &A::goblinJump);
}

std::unique_ptr<BehaviorTree::Node> GoblinsArcher::SetupTree() {
    using namespace BehaviorTree;
    engine::Object& self = object();
    // Held as the base type because the two cases create different node classes.
    std::unique_ptr<Node> closeUp;
    // Read once, while the tree is being built: changing isSkeleton later leaves the existing tree
    // as it is.
    if (isSkeleton)
        closeUp = std::make_unique<TaskArcherRunFromTarget>(self);
    else
        closeUp = std::make_unique<TaskGoToTarget>(self);
    // Earlier children take precedence, so reordering them changes the archer's priorities.
    // closeUp has to be moved, since a unique_ptr cannot be copied, and is empty afterwards.
    return std::make_unique<Selector>(
        std::make_unique<Sequence>(std::make_unique<CheckEnemyInAttackRange>(self)),
        std::make_unique<Sequence>(std::make_unique<CheckEnemyInFOVMeleeRangeArcher>(self), std::move(closeUp)),
        std::make_unique<CheckEnemyInAttackRangeArcher>(self), std::make_unique<TaskPatrolArcher>(self));
}

} // namespace game
