/*
 * Registers the melee goblin's tunable fields and builds its three-branch decision tree. The nodes
 * get the owner object, not copies of the numbers, so the fields can change while the tree stays
 * the same.
 */
#include "game/enemies/trees/goblins_melee.hpp"

#include "engine/data/asset_field.hpp"
#include "game/enemies/behavior_tree/selector.hpp"
#include "game/enemies/behavior_tree/sequence.hpp"
#include "game/enemies/melee/check_enemy_in_attack_range.hpp"
#include "game/enemies/melee/check_enemy_in_fov_range_melee.hpp"
#include "game/enemies/melee/task_go_to_target.hpp"
#include "game/enemies/melee/task_patrol_melee.hpp"

namespace game {

void GoblinsMelee::describe(engine::TypeBuilder<GoblinsMelee>& t) {
    using G = GoblinsMelee;
    t.field("speed", &G::speed)
        .field("chaseing", &G::chaseing)
        .field("fovRange", &G::fovRange)
        .field("attackRange", &G::attackRange)
        .field("noPatrol", &G::noPatrol)
        .field("isGoblinAxe", &G::isGoblinAxe)
        .field("isRider", &G::isRider)
        .field("hasShield", &G::hasShield)
        .field("isSteppingBack", &G::isSteppingBack)
        .field("isJumping", &G::isJumping)
        .field("cantJump", &G::cantJump)
        .field("goblinAttack", &G::goblinAttack)
        .field("goblinSees", &G::goblinSees)
        .field("goblinJump", &G::goblinJump);
}

std::unique_ptr<BehaviorTree::Node> GoblinsMelee::SetupTree() {
    using namespace BehaviorTree;
    engine::Object& self = object();
    // The order is the priority: reach first, then sight, then patrol. CheckEnemyInAttackRange is
    // alone in its sequence, with no separate attack node after it, while the chase runs only if
    // the sight check before it succeeds. The patrol has no condition in front of it and serves as
    // the fallback.
    return std::make_unique<Selector>(std::make_unique<Sequence>(std::make_unique<CheckEnemyInAttackRange>(self)),
                                      std::make_unique<Sequence>(std::make_unique<CheckEnemyInFOVRangeMelee>(self),
                                                                 std::make_unique<TaskGoToTarget>(self)),
                                      std::make_unique<TaskPatrolMelee>(self));
}

} // namespace game
