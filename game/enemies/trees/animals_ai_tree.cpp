/*
 * Assembles the animal's behaviour tree and tracks contact with the hero in touchingPlayer. The
 * collision callbacks write that flag on this component, while SetupTree hands each node the
 * animal's own object, so the nodes all work on the same animal.
 */
#include "game/enemies/trees/animals_ai_tree.hpp"

#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/collision.hpp"
#include "game/enemies/animals/check_enemy_in_attack_range_animal.hpp"
#include "game/enemies/animals/check_enemy_in_fov_range_animal.hpp"
#include "game/enemies/animals/task_go_to_target_animal.hpp"
#include "game/enemies/animals/task_patrol_animal.hpp"
#include "game/enemies/behavior_tree/selector.hpp"
#include "game/enemies/behavior_tree/sequence.hpp"

namespace game {

namespace {
// A collision without an otherObject counts as not the hero.
bool isHero(const engine::Collision& c) {
    return c.otherObject && c.otherObject->hasTag("PlayerOne");
}
} // namespace

void AnimalsAITree::describe(engine::TypeBuilder<AnimalsAITree>& t) {
    using A = AnimalsAITree;
    t.field("speed", &A::speed)
        .field("chaseingSpeed", &A::chaseingSpeed)
        .field("fovRange", &A::fovRange)
        .field("attackRange", &A::attackRange)
        .field("hurtP", &A::hurtP)
        .field("noPatrol", &A::noPatrol)
        .field("isSteppingBack", &A::isSteppingBack)
        .field("isAgressive", &A::isAgressive)
        .field("isBoar", &A::isBoar)
        .field("isSpider", &A::isSpider)
        .field("isGoblinBoar", &A::isGoblinBoar)
        .field("touchingPlayer", &A::touchingPlayer)
        .field("isFacingRight", &A::isFacingRight)
        .field("movementDir", &A::movementDir)
        .field("animalAttackSound", &A::animalAttackSound)
        .field("animalSeesSound", &A::animalSeesSound);
}

void AnimalsAITree::collisionBegin(const engine::Collision& collision) {
    if (isHero(collision)) touchingPlayer = true;
}

void AnimalsAITree::collisionStay(const engine::Collision& collision) {
    // If one of two hero contacts ends, collisionEnd clears the flag although the other still
    // holds; the next stay report sets it again.
    if (isHero(collision)) touchingPlayer = true;
}

void AnimalsAITree::collisionEnd(const engine::Collision& collision) {
    if (isHero(collision)) touchingPlayer = false;
}

std::unique_ptr<BehaviorTree::Node> AnimalsAITree::SetupTree() {
    using namespace BehaviorTree;
    engine::Object& self = object();
    // The order is the priority: a selector goes on to the next branch only when the one before
    // fails, so striking a hero in sight and reach comes before chasing one in sight, and patrol
    // is the fallback. The sight check is built twice because each sequence owns its nodes through
    // unique_ptr.
    return std::make_unique<Selector>(std::make_unique<Sequence>(std::make_unique<CheckEnemyInFOVRangeAnimal>(self),
                                                                 std::make_unique<CheckEnemyInAttackRangeAnimal>(self)),
                                      std::make_unique<Sequence>(std::make_unique<CheckEnemyInFOVRangeAnimal>(self),
                                                                 std::make_unique<TaskGoToTargetAnimal>(self)),
                                      std::make_unique<TaskPatrolAnimal>(self));
}

} // namespace game
