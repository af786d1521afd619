/*
 * Gives the melee skeleton its decision tree and the effects of its shield and stun. The tree is
 * built once from the owner object, and the stun works through gate nodes inside it, not by
 * swapping the tree. SkeletonRiseAndDead works on this component from outside: it enables it when
 * the skeleton is up, disables it on collapse and, for a skeleton with a shield part, sets
 * hasShield to match.
 */
#include "game/enemies/trees/skeleton_melee.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/behavior_tree/selector.hpp"
#include "game/enemies/behavior_tree/sequence.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/melee/check_enemy_in_attack_range.hpp"
#include "game/enemies/melee/check_enemy_in_fov_range_melee.hpp"
#include "game/enemies/melee/skeleton_stoned_checker.hpp"
#include "game/enemies/melee/task_go_to_target.hpp"
#include "game/enemies/melee/task_patrol_melee.hpp"
#include "game/enemies/trees/stars_that_follow.hpp"

namespace game {

void SkeletonMelee::describe(engine::TypeBuilder<SkeletonMelee>& t) {
    using S = SkeletonMelee;
    t.field("isSkeleton", &S::isSkeleton)
        .field("speed", &S::speed)
        .field("chaseing", &S::chaseing)
        .field("fovRange", &S::fovRange)
        .field("attackRange", &S::attackRange)
        .field("noPatrol", &S::noPatrol)
        .field("isSkeletonMage", &S::isSkeletonMage)
        .field("hasShield", &S::hasShield)
        .field("isUsingShield", &S::isUsingShield)
        .field("isSteppingBack", &S::isSteppingBack)
        .field("headStarsFX", &S::headStarsFX)
        .field("starsInstantiated", &S::starsInstantiated)
        .field("isJumping", &S::isJumping)
        .field("isStoned", &S::isStoned)
        .field("cantJump", &S::cantJump)
        .field("skeletonShieldHitSmall", &S::skeletonShieldHitSmall)
        .field("skeletonShieldHitHuge", &S::skeletonShieldHitHuge)
        .field("skeletonAttack", &S::skeletonAttack)
        .field("skeletonSees", &S::skeletonSees)
        .field("skeletonJump", &S::skeletonJump)
        .field("audioSource", &S::audioSource);
    t.method("InstantiateStars", &S::InstantiateStars);
}

void SkeletonMelee::ShieldHitSound(bool small) {
    // Binds to one of the two members without copying the shared_ptr. A clip that is not assigned
    // is caught by the next check and the hit stays silent.
    const std::shared_ptr<engine::Clip>& clip = small ? skeletonShieldHitSmall : skeletonShieldHitHuge;
    if (!audioSource || !clip) return;
    audioSource->playOverlay(clip);
}

void SkeletonMelee::InstantiateStars() {
    if (starsInstantiated) return;
    // Set before the template is checked, so a skeleton without headStarsFX also counts as done
    // and later calls return at once. The flag has to be false again before new stars can appear.
    starsInstantiated = true;
    if (headStarsFX.empty()) return;
    engine::Object* stars = engine::instantiate(world(), headStarsFX, object().position());
    if (!stars) return;
    // The stars are a separate object that starts at the skeleton's position; this pointer is what
    // ties them to it.
    if (auto* follow = stars->get<StarsThatFollow>()) follow->whoToFollow = &object();
}

std::unique_ptr<BehaviorTree::Node> SkeletonMelee::SetupTree() {
    using namespace BehaviorTree;
    // The dead flag below is read only while the tree is built, so a skeleton killed later keeps
    // its tree.
    engine::Object& self = object();
    // A skeleton placed as remains has nothing to decide.
    if (auto* damage = self.get<EnemiesDamage>(); damage && damage->dead) return nullptr;
    // The gate is repeated because a selector goes on to the next child when one fails: with only
    // the attack and chase gated, a stunned skeleton would fall through to its patrol. Each branch
    // needs its own instance, since a unique_ptr has a single owner.
    return std::make_unique<Selector>(std::make_unique<Sequence>(std::make_unique<SkeletonStonedChecker>(self),
                                                                 std::make_unique<CheckEnemyInAttackRange>(self)),
                                      std::make_unique<Sequence>(std::make_unique<SkeletonStonedChecker>(self),
                                                                 std::make_unique<CheckEnemyInFOVRangeMelee>(self),
                                                                 std::make_unique<TaskGoToTarget>(self)),
                                      std::make_unique<Sequence>(std::make_unique<SkeletonStonedChecker>(self),
                                                                 std::make_unique<TaskPatrolMelee>(self)));
}

} // namespace game
