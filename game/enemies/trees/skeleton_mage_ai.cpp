/*
 * Holds the mage's teleport state and builds the tree whose nodes drive it. A teleport has two
 * halves: SetTeleporting(true) hides the body parts and schedules the lights to go out, and
 * TeleportIn undoes both at teleportingPoint and raises teleported. The point must therefore be
 * set before TeleportIn runs. SkeletonRiseAndDead does the actual switching of the body parts.
 */
#include "game/enemies/trees/skeleton_mage_ai.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/light.hpp"
#include "game/enemies/behavior_tree/selector.hpp"
#include "game/enemies/behavior_tree/sequence.hpp"
#include "game/enemies/mage/check_ifmage_is_dead_or_stand_by.hpp"
#include "game/enemies/mage/check_player_in_spell_range.hpp"
#include "game/enemies/mage/check_teleport_and_player_distance.hpp"
#include "game/enemies/mage/task_attack_with_spell.hpp"
#include "game/enemies/mage/task_patrol_or_idle.hpp"
#include "game/enemies/trees/skeleton_rise_and_dead.hpp"

namespace game {

namespace {
// The lights go out a moment after the mage starts to vanish, so the vanishing is seen.
constexpr double kLightsOffDelay = 1;
} // namespace

void SkeletonMageAI::describe(engine::TypeBuilder<SkeletonMageAI>& t) {
    using S = SkeletonMageAI;
    t.field("speed", &S::speed)
        .field("chaseing", &S::chaseing)
        .field("maxDistanceToPlayer", &S::maxDistanceToPlayer)
        .field("isSkeleton", &S::isSkeleton)
        .field("noPatrol", &S::noPatrol)
        .field("isSkeletonMage", &S::isSkeletonMage)
        .field("isShielding", &S::isShielding)
        .field("isSteppingBack", &S::isSteppingBack)
        .field("isJumping", &S::isJumping)
        .field("fovRange", &S::fovRange)
        .field("attackRange", &S::attackRange)
        .field("teleportRange", &S::teleportRange)
        .field("directSpells", &S::directSpells)
        .field("throwSpell", &S::throwSpell)
        .field("attackCoolDown", &S::attackCoolDown)
        .field("skeletonSees", &S::skeletonSees)
        .field("teleportPoints", &S::teleportPoints)
        .field("isFacingRight", &S::isFacingRight)
        .field("_teleportOutSound", &S::_teleportOutSound)
        .field("_teleportInSound", &S::_teleportInSound);
    t.method("LightsOffTeleport", &S::LightsOffTeleport)
        .method("LightOnTeleport", &S::LightOnTeleport)
        .method("TeleportIn", &S::TeleportIn);
}

void SkeletonMageAI::begin() {
    // Emptied first so that a repeated begin does not list the same lights twice.
    _lights2D.clear();
    for (engine::Light* l : object().findAllInChildren<engine::Light>(true))
        _lights2D.emplace_back(l);
    _skeletonRiseAndDead = get<SkeletonRiseAndDead>();
    _audioSource = get<engine::SoundSource>();
    _animator = get<engine::StateAnimator>();
    // Called last, so that whatever the base starts already finds the references above filled in.
    Tree::begin();
}

void SkeletonMageAI::SetTeleporting(bool isTeleporting) {
    _isTeleporting = isTeleporting;
    // Passing false only clears the flag; lights and body parts are brought back by TeleportIn.
    if (!isTeleporting) return;
    callLater("LightsOffTeleport", kLightsOffDelay);
    // The argument tells whether the body is present, not whether a teleport is going on, so
    // vanishing passes false.
    if (_skeletonRiseAndDead) _skeletonRiseAndDead->isTeleporting(false);
}

void SkeletonMageAI::LightsOffTeleport() {
    for (engine::Ref<engine::Light>& l : _lights2D)
        if (l) l->setEnabled(false);
}

void SkeletonMageAI::LightOnTeleport() {
    for (engine::Ref<engine::Light>& l : _lights2D)
        if (l) l->setEnabled(true);
}

// Must run later than kLightsOffDelay after SetTeleporting(true), because a LightsOffTeleport
// still pending would put the lights out again after this has lit them.
void SkeletonMageAI::TeleportIn() {
    LightOnTeleport();
    if (_animator) {
        _animator->setBoolParam("Disappear", false);
        _animator->setBoolParam("Appear", true);
    }
    object().setLayer(engine::Layers::index("Enemies"));
    if (_audioSource && _teleportInSound) _audioSource->playOverlay(_teleportInSound);
    if (_skeletonRiseAndDead) _skeletonRiseAndDead->isTeleporting(true);
    if (auto* body = get<engine::Body>()) body->setConstraints(engine::BodyConstraints::FreezeRotation);
    object().setPosition(teleportingPoint);
    // Both flags change at the end of the same call that moves the mage, so a node that sees
    // teleported set also finds the mage at its new place.
    _isTeleporting = false;
    teleported = true;
}

void SkeletonMageAI::FaceingDir() {
    // Only a negative scale counts as facing left: -1 gives false, while 1 and 0 give true.
    isFacingRight = !(object().localScale().x < 0);
}

std::unique_ptr<BehaviorTree::Node> SkeletonMageAI::SetupTree() {
    using namespace BehaviorTree;
    engine::Object& self = object();
    // Teleporting comes before casting, and casting before patrolling. The
    // CheckifMageisDeadOrStandBy gate is created twice because each sequence owns its nodes
    // through a unique_ptr and cannot share one.
    return std::make_unique<Selector>(
        std::make_unique<Sequence>(std::make_unique<CheckifMageisDeadOrStandBy>(self),
                                   std::make_unique<CheckTeleportAndPlayerDistance>(self)),
        std::make_unique<Sequence>(std::make_unique<CheckPlayerInSpellRange>(self),
                                   std::make_unique<TaskAttackWithSpell>(self)),
        std::make_unique<Sequence>(std::make_unique<CheckifMageisDeadOrStandBy>(self),
                                   std::make_unique<TaskPatrolOrIdle>(self)));
}

} // namespace game
