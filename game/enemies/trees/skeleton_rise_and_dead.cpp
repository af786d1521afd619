/*
 * Moves a skeleton between lying as remains, rising, and being up. frame starts a rise, on
 * detection the first time and by cool-down after that; finishedRising then has to be called to
 * start the settling wait, and once that clears stillRising the next frame makes the skeleton an
 * active enemy. StandBy takes it back down and restarts the cool-down.
 * ActivateOrDeactivateBodyParts is the shared switch for parts and behaviour, and the mage's
 * teleport uses it too.
 */
#include "game/enemies/trees/skeleton_rise_and_dead.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/standalone/dummy_sekeleton_ai.hpp"
#include "game/enemies/trees/goblins_archer.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"

namespace game {

void SkeletonRiseAndDead::describe(engine::TypeBuilder<SkeletonRiseAndDead>& t) {
    using S = SkeletonRiseAndDead;
    t.field("deadbyStandby", &S::deadbyStandby)
        .field("coolDown", &S::coolDown)
        .field("playerDetector", &S::playerDetector)
        .field("hurtP", &S::hurtP)
        .field("strumped", &S::strumped)
        .field("hurtWeapon", &S::hurtWeapon)
        .field("stayAwayEnemies", &S::stayAwayEnemies)
        .field("stayAwayEnemies", &S::stayAwayEnemies)
        .field("waterCheck", &S::waterCheck)
        .field("BombDetectorOnStandBy", &S::BombDetectorOnStandBy)
        .field("head", &S::head)
        .field("shieldPusher", &S::shieldPusher)
        .field("playerDetected", &S::playerDetected)
        .field("isRised", &S::isRised)
        .field("stillRising", &S::stillRising)
        .field("finishedRisingbool", &S::finishedRisingbool)
        .field("isRisedFirstTime", &S::isRisedFirstTime)
        .field("riseSound", &S::riseSound)
        .field("fallSound", &S::fallSound)
        .field("finalController", &S::finalController)
        .field("riseAnimator", &S::riseAnimator);
    t.method("StandBy", &S::StandBy)
        .method("finishedRising", &S::finishedRising)
        .method("isTeleporting", &S::isTeleporting)
        .method("ActivateOrDeactivateBodyParts", &S::ActivateOrDeactivateBodyParts)
        .method("CheckIfFinishedRising", &S::CheckIfFinishedRising);
}

void SkeletonRiseAndDead::begin() {
    engine::Object& self = object();
    // The first child with a light in its subtree supplies the eyes; later children are not
    // searched.
    for (engine::Object* child : self.children())
        if (auto* light = child->findInChildren<engine::Light>(true)) {
            skeletonEyes = light;
            break;
        }
    layerEnemies = engine::Layers::index("Enemies");
    layerRemains = engine::Layers::index("Remains");
    animator = get<engine::StateAnimator>();
    skeletonMelee = get<SkeletonMelee>();
    dummySekeletonAI = get<DummySekeletonAI>();
    goblinsArcher = get<GoblinsArcher>();
    enemiesDamage = get<EnemiesDamage>();
    // Nothing changes yet: the parts keep the state the scene gives them.
    ActivateOrDeactivateBodyParts(false);
    // Keeps CheckIfFinishedRising idle until a rise has settled; with false here the skeleton
    // would be up on its first frame.
    stillRising = true;
    audioSource = get<engine::SoundSource>();
}

void SkeletonRiseAndDead::playOnce(const std::shared_ptr<engine::Clip>& clip) {
    if (!audioSource) audioSource = get<engine::SoundSource>();
    if (audioSource && clip) audioSource->playOverlay(clip);
}

void SkeletonRiseAndDead::setStandByBool(bool value) {
    if (animator) animator->setBoolParam("DeadStandBy", value);
}

void SkeletonRiseAndDead::frame() {
    // A killed skeleton stays where it fell: left to its cool-down it would rise again with its hurt parts
    // and its behaviour back on.
    if (enemiesDamage && enemiesDamage->dead) return;
    // isRisedFirstTime is not cleared in this class, so detection triggers one rise only and later
    // ones depend on the cool-down.
    if (playerDetected && !isRisedFirstTime) {
        playOnce(riseSound);
        isRised = stillRising = isRisedFirstTime = true;
        setStandByBool(false);
        if (animator) animator->setTriggerParam("Rise");
        engine::log::info("Skeleton '" + object().name() + "' rises");
    }
    // Runs only between a collapse and the next rise. At 0.02 s a frame, a coolDown of 1 lasts
    // about 50 frames; setting isRised then stops the countdown.
    if (!isRised && isRisedFirstTime) {
        coolDown -= static_cast<float>(world().clock().frameDt());
        if (coolDown <= 0) {
            isRised = stillRising = true;
            setStandByBool(false);
            playOnce(riseSound);
            engine::log::info("Skeleton '" + object().name() + "' rises again");
        }
    }
    CheckIfFinishedRising();
}

void SkeletonRiseAndDead::CheckIfFinishedRising() {
    // Called every frame, but the two flags let the rest through once per rise: stillRising blocks
    // it until the rise has settled, finishedRisingbool afterwards.
    if (stillRising || finishedRisingbool) return;
    engine::Object& self = object();
    self.setTag("Enemy");
    self.setLayer(layerEnemies);
    if (animator && finalController) animator->setController(finalController);
    ActivateOrDeactivateBodyParts(true);
    stillRising = false;
    finishedRisingbool = true;
    engine::log::info("Skeleton '" + self.name() + "' is up");
}

// Returns at once; the flags change only when the routine's wait is over.
void SkeletonRiseAndDead::finishedRising() {
    startRoutine(settleRise());
}

engine::Routine SkeletonRiseAndDead::settleRise() {
    co_await engine::waitGame(kRiseSettle);
    stillRising = false;
    deadbyStandby = false;
}

// Despite the name, true means the body is there and false means it is hidden.
void SkeletonRiseAndDead::isTeleporting(bool _active) {
    ActivateOrDeactivateBodyParts(_active);
}

void SkeletonRiseAndDead::ActivateOrDeactivateBodyParts(bool _active) {
    // Repeating the current state does nothing, which also keeps the fall sound from playing
    // again.
    if (_active == lastState) return;
    lastState = _active;
    if (_active) {
        // The bomb detector works opposite to the other parts: off while the skeleton is up, on
        // while it is down.
        if (BombDetectorOnStandBy) BombDetectorOnStandBy->setEnabled(false);
    } else {
        playOnce(fallSound);
        if (BombDetectorOnStandBy) BombDetectorOnStandBy->setEnabled(true);
    }
    for (engine::Object* part :
         {hurtP.get(), strumped.get(), hurtWeapon.get(), stayAwayEnemies.get(), waterCheck.get(), head.get()})
        if (part) part->setOwnActive(_active);
    // Without a shield part hasShield is left untouched, so an unshielded skeleton does not gain a
    // shield by rising.
    if (shieldPusher) {
        shieldPusher->setOwnActive(_active);
        // The shield comes back at every rise.
        if (skeletonMelee) skeletonMelee->hasShield = _active;
    }
    // At most one behaviour is switched, with SkeletonMelee taking precedence. SkeletonMageAI is
    // not among them, so hiding a mage's parts does not disable its tree, which still has to bring
    // it back.
    if (skeletonMelee)
        skeletonMelee->setEnabled(_active);
    else if (dummySekeletonAI)
        dummySekeletonAI->setEnabled(_active);
    else if (goblinsArcher)
        goblinsArcher->setEnabled(_active);
    if (skeletonEyes) skeletonEyes->setEnabled(_active);
}

void SkeletonRiseAndDead::StandBy() {
    finishedRisingbool = false;
    deadbyStandby = true;
    coolDown = kStandByTime;
    // Together with isRisedFirstTime this starts the countdown in frame. A skeleton that has not
    // risen yet waits for playerDetected instead.
    isRised = false;
    ActivateOrDeactivateBodyParts(false);
    engine::Object& self = object();
    self.setTag("Ignore");
    self.setLayer(layerRemains);
    if (animator && riseAnimator) animator->setController(riseAnimator);
    // Set after the controller swap, so that the parameter goes to the rise controller.
    setStandByBool(true);
    // Needed because finishedRisingbool was cleared above: with both flags false,
    // CheckIfFinishedRising would put the skeleton back up on the next frame.
    stillRising = true;
    engine::log::info("Skeleton '" + self.name() + "' collapses");
}

} // namespace game
