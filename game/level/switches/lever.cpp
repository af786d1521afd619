/*
 * Carries one pull from ChangePos(), which handles the sound, cut-scene, animation and flip, to
 * Activate(), which picks a single kind of target. Seven kinds are reached by LeverID through the
 * scene's switchboard; the boss object and the shuriken thrower are reached through direct
 * references. wake() takes the components on the lever itself, and begin() looks up those found
 * through the world.
 */
#include "game/level/switches/lever.hpp"

#include "engine/scene/world.hpp"
#include "game/enemies/boss/hurt_boss_object.hpp"
#include "game/enemies/projectiles/shuriken_thrower.hpp"
#include "game/level/switches/lever_regret_map02.hpp"
#include "game/level/switches/levers_n_traps_controller.hpp"
#include "game/presentation/camera/state_driven_camera_controller.hpp"

namespace game {

void Lever::describe(engine::TypeBuilder<Lever>& t) {
    t.field("LeverID", &Lever::LeverID)
        .field("hatch", &Lever::hatch)
        .field("trap", &Lever::trap)
        .field("arrowThrower", &Lever::arrowThrower)
        .field("sawH", &Lever::sawH)
        .field("sawL", &Lever::sawL)
        .field("door", &Lever::door)
        .field("automaticDoor", &Lever::automaticDoor)
        .field("hurtBoss", &Lever::hurtBoss)
        .field("shurikenThrower", &Lever::shurikenThrower)
        .field("hurtBossObject", &Lever::hurtBossObject)
        .field("shurikenThrowerGO", &Lever::shurikenThrowerGO)
        .field("blendTime", &Lever::blendTime)
        .field("targetCutScene", &Lever::targetCutScene);
    t.method("ChangePos", &Lever::ChangePos)
        .method("Activate", &Lever::Activate)
        .method("shurikenThrowerSpecial", &Lever::shurikenThrowerSpecial);
}

void Lever::wake() {
    animator = get<engine::StateAnimator>();
    audioSource = get<engine::SoundSource>();
    // Every lever starts off, whatever the scene says.
    leverIsOff = true;
}

void Lever::begin() {
    leversNTrapsController = world().findFirst<LeversNTrapsController>();
    stateDrivenCameraController = world().findFirst<StateDrivenCameraController>();
    stateDrivenCamera = world().findFirst<engine::StateCamera>();
}

void Lever::ChangePos() {
    // Optional extra: only a lever that also carries this component frees the rocks.
    if (auto* regret = get<leverRegretMap02>()) regret->ChangePos();
    if (audioSource) audioSource->play();
    if (!targetCutScene.empty()) {
        // Set before the cut-scene is requested, so the blend time is in place when the camera
        // changes.
        if (stateDrivenCamera) stateDrivenCamera->defaultBlend = blendTime;
        if (stateDrivenCameraController) stateDrivenCameraController->ShowCutScene(targetCutScene);
    }
    // The animation shows the position the lever leaves.
    if (animator) animator->setBoolParam("isOff", leverIsOff);
    // Flipped after the animator has been told: the first pull sends isOff = true and leaves
    // leverIsOff false, the second sends false and leaves it true.
    leverIsOff = !leverIsOff;
    Activate();
}

void Lever::Activate() {
    LeversNTrapsController* switchboard = leversNTrapsController.get();
    // These kinds dereference the switchboard below, so without one the pull ends here. The boss
    // object and the shuriken thrower still work in a scene that has none.
    const bool needsSwitchboard = hatch || arrowThrower || sawH || sawL || trap || door || automaticDoor;
    if (needsSwitchboard && !switchboard) return;
    // The first flag set wins: a lever with both hatch and door set switches hatches only.
    if (hatch)
        switchboard->HatchFinder(LeverID);
    else if (arrowThrower)
        switchboard->ArrowThrowerFinder(LeverID);
    else if (sawH)
        switchboard->SawHFinder(LeverID);
    else if (sawL)
        switchboard->SawLFinder(LeverID);
    else if (trap)
        switchboard->TrapFinder(LeverID);
    else if (door)
        switchboard->DoorFinder(LeverID);
    else if (automaticDoor)
        switchboard->ADoorFinder(LeverID);
    else if (hurtBoss) {
        // An unset reference, or an object without the component, makes the pull do nothing here.
        if (HurtBossObject* heavy = hurtBossObject ? hurtBossObject->get<HurtBossObject>() : nullptr)
            heavy->AttackBoss();
    } else if (shurikenThrower && shurikenThrowerGO) {
        shurikenThrowerSpecial();
    }
}

// Flips between throwing all the time and not, and keeps the thrower's animator enabled exactly
// while it throws. It checks the reference itself because it can also be called without going
// through Activate().
void Lever::shurikenThrowerSpecial() {
    if (!shurikenThrowerGO) return;
    auto* thrower = shurikenThrowerGO->get<ShurikenThrower>();
    if (!thrower) return;
    thrower->alwaysThrow = !thrower->alwaysThrow;
    if (auto* anim = shurikenThrowerGO->get<engine::StateAnimator>()) anim->setEnabled(thrower->alwaysThrow);
}

} // namespace game
