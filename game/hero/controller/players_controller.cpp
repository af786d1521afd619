// The controller's frame: the single-instance rule, the bindings to each scene and to the current body,
// and the physics step in its fixed order.
#include "game/hero/controller/players_controller.hpp"

#include <memory>

#include "engine/app/application.hpp"
#include "engine/camera/shake_emitter.hpp"
#include "engine/core/log.hpp"
#include "engine/input/player_controls.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/hinge.hpp"
#include "engine/ui/canvas.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/body/shield_collider_activator.hpp"
#include "game/hero/controller/player_one_input_action.hpp"
#include "game/hero/controller/players_controller_serialize_fields.hpp"
#include "game/hero/weapons/item_manager.hpp"
#include "game/hero/weapons/item_manager_radial.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "game/menus/touch/floating_joy_stick.hpp"
#include "game/presentation/audio/sound_manager.hpp"
#include "game/presentation/camera/camera_script.hpp"

namespace game {

using G = GlobalVarsInGame;

// Registers tuning values and callable members under text names. None of the fields here belongs
// to PLAYERS_CONTROLLER_SCENE_FIELDS; that list is copied from each scene's holder in
// OnSceneLoaded, so the copy leaves these values alone.
void PlayersController::describe(engine::TypeBuilder<PlayersController>& t) {
    using P = PlayersController;
    t.field("AllMask", &P::AllMask)
        .field("attackRange", &P::attackRange)
        .field("attackRate", &P::attackRate)
        .field("playerLayer", &P::playerLayer)
        .field("ropeLayer", &P::ropeLayer)
        .field("pushRopeForce", &P::pushRopeForce)
        .field("accelerationRate", &P::accelerationRate)
        .field("jumpBufferTime", &P::jumpBufferTime)
        .field("movementSpeed", &P::movementSpeed)
        .field("walkSpeed", &P::walkSpeed)
        .field("runningSpeed", &P::runningSpeed)
        .field("grabbingSpeed", &P::grabbingSpeed)
        .field("groundCheckRadius", &P::groundCheckRadius)
        .field("whatIsGround", &P::whatIsGround)
        .field("whatIsSlope", &P::whatIsSlope)
        .field("slopeCheckDistance", &P::slopeCheckDistance)
        .field("maxSlopeAngleVert", &P::maxSlopeAngleVert)
        .field("boxColliderSize", &P::boxColliderSize)
        .field("fallingDistance", &P::fallingDistance)
        .field("distanceUpwards", &P::distanceUpwards)
        .field("jumpForce", &P::jumpForce)
        .field("jumpForceOnTrolley", &P::jumpForceOnTrolley)
        .field("coyoteTime", &P::coyoteTime)
        .field("missSound", &P::missSound)
        .field("hitBuffer", &P::hitBuffer)
        .field("shortCutBombTimerLimit", &P::shortCutBombTimerLimit)
        .field("attackDamage", &P::attackDamage)
        // Ledges and ropes (the members are in players_controller_climb.cpp); fields are listed here only, since
        // a later registration may add methods but no fields.
        .field("highY", &P::highY)
        .field("lowY", &P::lowY)
        .field("distanceChecker", &P::distanceChecker)
        .field("timeBetweenSteps", &P::timeBetweenSteps)
        .field("disregard", &P::disregard);
    t.method("GetPlayer", &P::GetPlayer)
        .method("RestoreAnims", &P::RestoreAnims)
        .method("EnableInGameInput", &P::EnableInGameInput)
        .method("DisableInGameInput", &P::DisableInGameInput)
        .method("DisableInGameInputButMenus", &P::DisableInGameInputButMenus)
        .method("EnableInGameInputAfterMenus", &P::EnableInGameInputAfterMenus)
        .method("StopRunning", &P::StopRunning)
        .method("Freeze", &P::Freeze)
        .method("FreezePlayer", &P::FreezePlayer)
        .method("RestoreMove", &P::RestoreMove)
        .method("ForceDuck", &P::ForceDuck)
        .method("RestorePlayerLocalscale", &P::RestorePlayerLocalscale)
        .method("JumpAction", &P::JumpAction)
        .method("JumpDowned", &P::JumpDowned)
        .method("HurtJumping", &P::HurtJumping)
        .method("StrumpJumping", &P::StrumpJumping)
        .method("DealWithPlayerStuck", &P::DealWithPlayerStuck)
        .method("ButtonTest", &P::ButtonTest)
        .method("SetHangglider", &P::SetHangglider);
    t.routine("RestoreMoveRoutine", &P::RestoreMoveRoutine);
}

// --- Life cycle ---

void PlayersController::wake() {
    PrepareInput();
    // The filter takes its own copy of AllMask, so the mask must already hold its scene-set value
    // when wake runs.
    contactFilter = engine::QueryFilter{};
    contactFilter.mask = AllMask;
    contactFilter.includeTriggers = true;
}

void PlayersController::onEnable() {
    // The world keeps its subscribers until their owner goes; a disabled controller ignores the call.
    if (subscribedToLoads_) return;
    // The flag stays set after onDisable, so enabling the controller again does not subscribe
    // twice, which would run OnSceneLoaded twice for each load.
    subscribedToLoads_ = true;
    world().onLoaded(*this, [this](const engine::SceneInfo& loaded) {
        if (live()) OnSceneLoaded(loaded);
    });
}

void PlayersController::onDisable() {
    DisableActions();
}

// The first controller to get here claims inst. A later one, such as a copy placed in another
// scene, removes its whole object and returns before it can be kept across scenes.
void PlayersController::begin() {
    if (inst && inst.get() != this) {
        world().destroy(&object());
        return;
    }
    inst = this;
    world().keepAcrossScenes(object());
    app().platform().screenNeverSleeps = true;
}

// Runs in wake and again on every scene load. The action set is shared through GlobalVarsInGame
// and made only when there is none, so later calls reuse it, while the input component is looked
// up each time on the controller's own object.
void PlayersController::PrepareInput() {
    if (!G::playerInputActions) G::playerInputActions = std::make_shared<PlayerOneInputAction>();
    playerInput = get<engine::PlayerControls>();
    EnableInGameInput();
}

// Binds the surviving controller to the new scene and clears state left from the old one. The
// hero's body is not looked up here: GetPlayer does that in the next physics step.
void PlayersController::OnSceneLoaded(const engine::SceneInfo& loaded) {
    PrepareInput();

    if (auto holder = world().findFirst<PlayersControllerSerializeFields>()) {
// The header expands the same list to declare these members, so a field added to the list is both
// declared and copied, provided the holder has a member of that name.
#define PLAYERS_CONTROLLER_COPY_FIELD(type, name) name = holder->name;
        PLAYERS_CONTROLLER_SCENE_FIELDS(PLAYERS_CONTROLLER_COPY_FIELD)
#undef PLAYERS_CONTROLLER_COPY_FIELD
    } else {
        // Without a holder the load goes on, and the fields keep the values they had before it.
        engine::log::warning("PlayersControllerSerializeFields not found in scene " + loaded.name);
    }

    scene = world().activeScene();
    app().platform().screenNeverSleeps = true;

    // A scene that has no such object leaves the binding empty, which is why PlaySound and the
    // LookNormal call test theirs before use.
    cameraScript = world().findFirst<CameraScript>();
    globalvars = world().findFirst<GlobalVarsInGame>();
    gM = world().findFirst<GameManager>();

    ImpulseSource = get<engine::ShakeEmitter>();
    wP = world().findFirst<WeaponController>();
    soundManager = world().findFirst<SoundManager>();

    // The controller outlives the scene, so a death would carry over: with isDead still set,
    // physicsStep would skip the whole movement branch for the new hero.
    isDead = false;
    CanPushNGrab = true;
    originalCheckRadius = groundCheckRadius;
    G::playerIsDead = false;
    // A respawn scheduled in the previous scene would destroy this scene's hero.
    cancelCalls("PauseToRespawn");
    // The glider went with the scene it was taken in; the new scene's hero starts without it.
    isOnHangglider = false;
    isGliding = false;
}

// --- Body ---

void PlayersController::GetPlayer() {
    // Called at the start of each gameplay step, this costs only one test while a body is bound.
    // Once the reference is empty, the search runs again until a PlayerOneScript turns up.
    if (playerOne) return;
    engine::Ref<PlayerOneScript> script = world().findFirst<PlayerOneScript>();
    if (!script) return;
    engine::Object& body = script->object();
    // Later calls test playerOne alone, so everything below is looked up once per body; a
    // component added to the body afterwards is not picked up.
    playerOne = &body;
    pOneScript = script;

    rB = body.get<engine::Body>();
    shieldColliderActivator = world().findFirst<ShieldColliderActivator>();
    animator = body.findInChildren<engine::StateAnimator>();

    cc = body.findInChildren<engine::CapsuleCollider>();
    if (cc) ccXOriginalSize = cc->size().x;
    hj = body.findInParents<engine::Hinge>();

    // Read only when the body is bound, so the body must carry its normal gravity at that moment.
    if (rB) startingGravity = rB->gravityScale();

    engine::Object* first = body.child(0);
    // These points are found by position, not by name: children 2, 3 and 9, counted from 0, of the
    // body's first child. Reordering or inserting children there binds the wrong objects.
    groundCheck = first ? first->child(2) : nullptr;
    attackPoint = first ? first->child(3) : nullptr;
    waterHeadCheck = first ? first->child(9) : nullptr;

    fJoystick = get<FloatingJoyStick>();
}

// Walks the animator's own parameter list, so a newly added flag is cleared without being named
// here. It may run before the first physics step, hence the attempt to find the body.
void PlayersController::RestoreAnims() {
    if (!playerOne) GetPlayer();
    if (!animator) return;
    for (const engine::AnimParameter& p : animator->parameters())
        animator->setBoolParam(p.name, false);
}

void PlayersController::HandleLayers() {
    if (!animator || animator->layerCount() < 2) return;
    // Layer 1 is the airborne layer: it gets full weight only when nothing holds the hero. A hero
    // in mid-jump gets 1; once he catches a rope, isAttached brings it back to 0.
    bool held = isGrounded || isGrabbing || isAttached || isClimbing || isLadderAttached || isOnWater;
    animator->setLayerMix(1, held ? 0.0f : 1.0f);
}

// --- The physics step ---

void PlayersController::physicsStep() {
    // A duplicate waiting for its removal must not drive the hero as well.
    if (inst.get() != this) return;

    scene = world().activeScene();
    // These two scenes skip the hero's part of the step, but the pause, intro-skip and exit
    // handling at the end still runs for them.
    if (scene.name != "MainMenu" && scene.name != "Intro") {
        // Comes first so that the calls after it work with the body that exists in this step.
        GetPlayer();
        GetTrolleyVars();
        ShowHideWeaponOnGrabClimbSwim();
        CheckCurrentWeapon();
        CheckWater();
        CheckInput();
        HandleLayers();
        CheckRadialMenu();

        // On foot, swimming or gliding, the hero needs to be alive and have a body. The trolley
        // branch tests neither, so a dead hero on the trolley still reaches LandingOnTrolley.
        if (!G::playerOnTrolley && !isDead && rB) {
            CheckHangGlider();
            UpdateCooldownGlider();
            if (moved) startRoutine(RestoreMoveRoutine());
            // Water marked as not swimmable is handled with the ground steps, even while isOnWater
            // is set.
            if (!isOnWater || G::notSwimmable) {
                CheckGround();
                CheckBombShortCut();
                CheckFallingSimplified();
                DraggingPushNGrabSound();
                StopPushNGrab();
                SlopeCheck();
                // While moved is set, the usual movement is left out. playerOnTrolley was false on
                // entering this branch, so its test matters only if a call in between has changed
                // it.
                if (!moved || G::playerOnTrolley) ApplyMovement();
                // On the glider, teetering, landing, camera looks, jumping down and the shield
                // timing are all left out.
                if (!isOnHangglider) {
                    WoobleAtLimit();
                    Landing();
                    MoveCamera();
                    IsDefinitelyJumpingDown();
                    if (G::hasShield)
                        shieldingTimes();
                    else
                        shieldEnabled = false;
                }
            } else {
                ApplyMovementSwimming();
            }
            // Shared by land and water, and placed after both kinds of movement, so what it sets
            // on the body is not overwritten by them in the same step.
            XtraMoves();
            if (!lookingDown && !lookingUp && scene.name != "CompleteLevel" && cameraScript) cameraScript->LookNormal();
        } else if (G::playerOnTrolley) {
            LandingOnTrolley();
        }

        // The limit is on the squared speed: 0.3 gives 0.09 and counts as still, 0.4 gives 0.16
        // and counts as moving. A platform can carry a hero whose own speed is near zero, so
        // onPlatform counts too.
        bool bodyMoves = (rB && rB->speedSq() > 0.1f) || onPlatform;
        if (G::itemMenuEnabled && bodyMoves) {
            if (itemsMenuCanvas)
                if (auto* menu = itemsMenuCanvas->object().findInChildren<ItemManager>(true))
                    menu->ShowCanvasOnTopOfPlayer();
        } else if (G::itemMenuRadialEnabled && bodyMoves) {
            if (radialItemsMenuCanvas)
                if (auto* menu = radialItemsMenuCanvas->object().findInChildren<ItemManagerRadial>(true))
                    menu->ShowCanvasOnTopOfPlayer();
        }
    }

    if (G::isSpeaking && fJoystick) fJoystick->setEnabled(false);
    // Outside the scene test, so it also runs in the main menu and the intro.
    PauseMenu();
    if (scene.name == "Intro") SkipIntroTimer();
    // Repeats on every step for as long as goToExit stays set.
    if (goToExit) ExitCompleteLvl();
}

// --- Helpers ---

void PlayersController::PlaySound(const std::string& name) {
    if (soundManager) soundManager->Play(name, false);
}

// Does nothing while no animator is bound, so callers need not check for a body first.
void PlayersController::SetAnimBool(const char* name, bool value) {
    if (animator) animator->setBoolParam(name, value);
}

} // namespace game
