// The controller's attacks: the attack button with its cool-down, the sword and torch strike resolved
// from the attack state's hook, the bow shot and its animation set, the hammer throw, the bomb throw with
// the touch shortcut, and the shield's timing.
#include <exception>
#include <span>
#include <string>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/input/action_event.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/time/routine.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/melee/new_melee_ai.hpp"
#include "game/flow/chain/lever_slots.hpp"
#include "game/flow/checkpoints/check_point.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/body/shield_collider_activator.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/weapons/controller_vibration.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "game/level/crates/crate.hpp"
#include "game/level/crates/crate_chest.hpp"
#include "game/level/switches/lever.hpp"
#include "game/menus/screens/pop_up.hpp"
#include "game/presentation/camera/shake_camera_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {

// Pushes a struck object at most this hard; spent arrows fly off more gently.
constexpr float kStrikePush = 15;
constexpr float kArrowPush = 5;
// Counted in game time from the button's release; a new press within this time stops the pending
// disarm.
constexpr double kBombShortCutDisarmDelay = 0.65;
// The bow shot leaves this long after the press, inside the swing.
constexpr double kBowShotDelay = 0.3;
// A set chosen during a swing waits for it to get going.
constexpr double kBowAnimDelay = 0.1;

// CancelBombShortCut starts this on release and keeps its handle in shortCutDisarm. The wait
// leaves checkBombShortCut set for a while after the throw, and the handle lets Attack stop the
// routine when the button goes down again.
engine::Routine disarmLater(PlayersController& pc) {
    co_await engine::waitGame(kBombShortCutDisarmDelay);
    pc.CancelBombShortCutDelayed();
}

} // namespace

// The press runs through three stages: it may take hold of a movable object, it arms the bomb
// shortcut, and only then is it tested against the cool-down and turned into one attack. The item
// tests run in a fixed order, bow first and statue last, so one press starts one attack. For the
// sword and torch only the animation starts here; the hits are resolved in AttackProceed.
void PlayersController::Attack(const engine::ActionEvent&) {
    if (isOnHangglider) return;
    const bool inHand = bowEquiped || swordEquiped || bombsEquiped || torchEquiped || hammerEquiped || epStatueEquiped;
    // With nothing in hand the press takes hold of a movable object ahead instead.
    // Only an object taken is kept: the release of the next step restores what the grab changed, and would
    // otherwise restore an object never taken from stale values.
    if (!inHand && CanPushNGrab && isGrounded && !duck && !lookingUp) {
        if (engine::Object* found = CheckPushNGrab()) {
            movingObject = found;
            isMovingObject = true;
            MovePushNGrab();
        }
    }
    // A long touch press throws a bomb without changing the item in hand.
    shortCutHeld = true;
    // A disarm left over from the last release would cut into this hold. With a release at 0 s and
    // a new press at 0.5 s, it would clear the flag at 0.65 s, only 0.15 s into the new press.
    if (shortCutDisarm.running()) stop(shortCutDisarm);
    // This stands before the return for empty hands, so the shortcut also works with nothing
    // equipped. An object taken just above has set isMovingObject and keeps it from arming.
    if (G::bombCount > 0 && !bombsEquiped && !isMovingObject && G::touchControlsUsed) checkBombShortCut = true;
    if (isDead || !inHand || lookingUp) return;

    const double now = app().clock().gameTime();
    const bool hanging = isLedgeClimbing || isAttached;
    if (now < nextAttackTime || hanging || duck) {
        // Ducking with bombs drops one at the feet once the cool-down allows, without renewing it.
        if (now >= nextAttackTime && !hanging && duck && bombsEquiped && G::bombCount > 0) AttackBomb();
        return;
    }

    // On the ground the swing is a plain "hit". In the air it is "jumpHit", and RestoreAnims runs
    // first for each item except the statue, which passes false.
    auto trigger = [this](bool clearBools) {
        if (!animator) return;
        if (isGrounded) {
            animator->setTriggerParam("hit");
            return;
        }
        if (clearBools) RestoreAnims();
        animator->setTriggerParam("jumpHit");
    };
    try {
        if (bowEquiped) {
            // The routine begins with a wait, so its clearing of isAttacking comes well after the
            // flag is set on the next line.
            startRoutine(PlayerAttackingBow());
            isAttacking = true;
            trigger(true);
        } else if (swordEquiped) {
            isAttacking = true;
            trigger(true);
        } else if (torchEquiped) {
            isAttacking = true;
            // Stays set after the swing; the release of the button clears it in
            // CancelBombShortCut.
            torchHitting = true;
            PlaySound("torchOnOffAndHit");
            trigger(true);
        } else if (bombsEquiped && G::bombCount > 0) {
            isAttacking = true;
            AttackBomb();
        } else if (hammerEquiped) {
            isAttacking = true;
            trigger(true);
        } else if (epStatueEquiped) {
            isAttacking = true;
            trigger(false);
        }
    } catch (const std::exception& e) {
        engine::log::error(std::string("PlayersController.Attack: ") + e.what());
    }
    // attackRate counts attacks per second: a rate of 2 gives a gap of 0.5 s. The cool-down is
    // also renewed when an attack threw an exception, and when bombs are in hand but the count is
    // zero.
    nextAttackTime = now + 1.0 / attackRate;
}

// Collects what lies within attackRange of attackPoint into the first hitCount entries of
// hitBuffer. The count and the buffer are cleared before the early return, so a missing
// attackPoint reads as a miss and not as the hits of the previous strike.
void PlayersController::AttackGrabbler() {
    hitCount = 0;
    for (auto& slot : hitBuffer)
        slot = {};
    if (!attackPoint) return;
    // The query writes plain pointers, so it gets a scratch array as long as hitBuffer. The
    // results are then copied into hitBuffer, whose entries AttackProceed tests again before using
    // them.
    hitSlots.assign(hitBuffer.size(), nullptr);
    hitCount = engine::physics().circleInto(attackPoint->position().xy(), attackRange, contactFilter,
                                            std::span<engine::Collider*>(hitSlots));
    for (int i = 0; i < hitCount; ++i)
        hitBuffer[static_cast<size_t>(i)] = hitSlots[static_cast<size_t>(i)];
}

void PlayersController::Impacts(const engine::TemplateRef& impact) {
    if (!impact || !attackPoint || !playerOne) return;
    engine::Object* effect = engine::instantiate(world(), impact, attackPoint->position());
    if (!effect) return;
    const engine::Vec3 s = attackPoint->localScale();
    // The hero faces right at a negative x scale, so the sign is turned: a hero at -1 gives an
    // effect at +1. The height and depth come from attackPoint instead.
    effect->setLocalScale({-playerOne->localScale().x, s.y, s.z});
}

void PlayersController::AddMeneo(engine::Body& body, float force) {
    const float sx = playerOne ? playerOne->localScale().x : 1;
    // Stopping the body first makes the push the same whatever its motion was. The impulse then
    // goes up and away from the hero: at an x scale of -1 (facing right) and a force of 15 it is
    // (15, 15).
    body.setVelocity({0, 0});
    body.applyImpulse({-sx * force, force});
}

// Resolves one strike: it ends the attacking state, plays the swing sound, collects the hits
// through AttackGrabbler, shows a single impact effect and then handles each hit by its tag or
// layer. The tags of level objects are tested before the layers, so a tagged lever is treated as a
// lever on whatever layer it lies.
void PlayersController::AttackProceed() {
    isAttacking = false;
    PlaySound(missSound + std::to_string(engine::Random::global().integer(1, 4)));
    AttackGrabbler();

    if (hitCount == 0) {
        engine::log::info("Impact1 Called, nothing Hitted");
        Impacts(impact1);
        return;
    }
    const int enemiesLayer = engine::Layers::index("Enemies");
    const int ignoreRaycastLayer = engine::Layers::index("Ignore Raycast");
    for (int i = 0; i < hitCount; ++i) {
        engine::Object& o = hitBuffer[static_cast<size_t>(i)]->object();
        engine::log::info((o.layer() == enemiesLayer ? "hittedenemy : " : "hittedsomething : ") + o.name());
    }
    // The effect depends on the number of colliders found: none gives impact1, exactly one gives
    // impact3, and two or more give impact2.
    if (hitCount == 1) {
        engine::log::info("Impact3 Called");
        Impacts(impact3);
    } else {
        engine::log::info("Impact2 Called");
        Impacts(impact2);
    }

    auto shake = [this] {
        if (ShakeCameraManager::instance) ShakeCameraManager::instance->CameraShake(ImpulseSource.get());
    };
    auto pushable = [](engine::Body* b) { return b && b->type() != engine::BodyType::Static; };

    for (int i = 0; i < hitCount; ++i) {
        engine::Collider* hit = hitBuffer[static_cast<size_t>(i)].get();
        // A handler earlier in this strike may have destroyed what was found.
        if (!hit || !hit->live()) continue;
        engine::Object& o = hit->object();
        const std::string& tag = o.tag();
        if (tag == "CheckPoint") {
            // The torch is relit only while it is in hand, but the checkpoint is activated by
            // whichever item struck it.
            if (torchEquiped) {
                // A checkpoint's fire relights the torch.
                G::torchIsWet = false;
                G::torchIsOn = true;
            }
            if (auto* cp = o.get<CheckPoint>())
                engine::callGuarded(*cp, "ActivateCheckPoint", [cp] { cp->ActivateCheckPoint(); });
            shake();
        } else if (tag == "HintBoard") {
            if (auto* board = o.get<PopUp>())
                engine::callGuarded(*board, "RevealPopUp", [board] { board->RevealPopUp(); });
            shake();
            PlaySound("hitBoard");
        } else if (tag == "Lever") {
            // Two kinds of lever share this tag. The camera shakes only if one of the two
            // components is found, whereas a crate or a hint board shakes it regardless.
            if (auto* lever = o.get<Lever>()) {
                engine::callGuarded(*lever, "ChangePos", [lever] { lever->ChangePos(); });
                shake();
            } else if (auto* slots = o.get<LeverSlots>()) {
                engine::callGuarded(*slots, "ChangePos", [slots] { slots->ChangePos(); });
                shake();
            }
        } else if (tag == "Crate") {
            if (auto* crate = o.get<Crate>())
                engine::callGuarded(*crate, "Break", [crate] { crate->Break(); });
            else if (auto* chest = o.get<CrateChest>())
                engine::callGuarded(*chest, "OpenChest", [chest] { chest->OpenChest(); });
            shake();
        } else if (o.layer() == enemiesLayer || o.layer() == ignoreRaycastLayer) {
            // Set once a strike counts as landed on an enemy. Without it there is no shake, slash
            // sound or rumble, so an object on these layers with neither tag gives no feedback.
            bool handled = false;
            try {
                if (tag == "Enemy") {
                    // A raised shield takes the whole strike: nothing behind it is struck either.
                    if (auto* melee = o.get<NewMeleeAI>(); melee && melee->isShielding) {
                        // Returning ends the whole loop, not just this hit. Hits that came earlier
                        // in hitBuffer have already been dealt with and stay so.
                        PlaySound("shieldHitted");
                        return;
                    }
                    if (auto* damage = o.get<EnemiesDamage>())
                        damage->TakeDamage(&object(), attackDamage, false, false);
                    if (auto* b = o.get<engine::Body>()) AddMeneo(*b, kStrikePush);
                    handled = true;
                } else if (tag == "Hurt") {
                    // The struck collider may sit on a child of the enemy, so both the damage
                    // component and the body are looked up through its parents. Unlike "Enemy",
                    // this tag counts as handled only when a damage component is found.
                    if (auto* damage = o.findInParents<EnemiesDamage>()) {
                        damage->TakeDamage(&object(), attackDamage, false, false);
                        if (auto* b = o.findInParents<engine::Body>()) AddMeneo(*b, kStrikePush);
                        handled = true;
                    }
                }
            } catch (const std::exception& e) {
                // A failure costs only this hit: its feedback is skipped and the loop goes on with
                // the next one.
                engine::log::error(std::string("PlayersController.AttackProceed: ") + e.what());
                continue;
            }
            if (handled) {
                shake();
                if (swordEquiped) PlaySound("slash");
                if (auto* rumble = get<ControllerVibration>()) rumble->VibrateController();
            }
        } else {
            // Anything else that was struck is only pushed, and only if it has a body that is not
            // static.
            engine::Body* b = o.get<engine::Body>();
            if (pushable(b)) AddMeneo(*b, tag == "Arrow" ? kArrowPush : kStrikePush);
        }
    }
}

engine::Routine PlayersController::PlayerAttackingBow() {
    co_await engine::waitGame(kBowShotDelay);
    // facingRight is read after the wait, so a hero who turns during those 0.3 s shoots the way he
    // faces when the arrow leaves.
    if (pOneScript) pOneScript->AttackingBowShot(facingRight);
    isAttacking = false;
}

// Attack only triggers the hammer's swing. The throw itself happens here, and the method is
// registered by name in describeAttacks.
void PlayersController::PlayerAttackingWithHammer() {
    if (pOneScript) pOneScript->AttackingWithHammer(facingRight);
}

void PlayersController::ChangeWeaponByNoArrows() {
    if (G::arrowsCount > 0 && G::plungerCount > 0) return;
    if (!wP) wP = world().findFirst<WeaponController>();
    if (wP) wP->DefaultWeaponIfOutOfWeapons();
}

void PlayersController::AnimationDependingOnArrows() {
    if (isAttacking)
        callLater("ChangeDependingAnim", kBowAnimDelay);
    else
        ChangeDependingAnim();
}

// Gives the animator the bow animations that fit the hero's health. The override set for each of
// the two looks is built on first use and kept, then rebuilt only if its base controller has
// changed.
void PlayersController::ChangeDependingAnim() {
    if (!G::usingArrows) return;
    if (!globalvars) globalvars = world().findFirst<GlobalVarsInGame>();
    // A health of 2 or more counts as clothed and 1 does not. If no globalvars object is found,
    // the hero counts as unclothed.
    const bool clothed = globalvars && globalvars->playerHealth > 1;
    engine::log::info(clothed ? "Switching to clothed animations" : "Switching to nude animations");
    const std::shared_ptr<engine::AnimController>& chosen = clothed ? bowAttackAnimator : bowAttackAnimatorNude;
    // This is a reference to the kept member, so the assignment below stores the new set for the
    // next call.
    std::shared_ptr<engine::AnimController>& made = clothed ? bowShotSet : bowShotSetNude;
    if (!chosen || !animator) return;
    if (!made || made->base() != chosen) {
        // The shot clips keep the lengths of the clips they replace.
        auto lengthOf = [&chosen](const std::string& clip) {
            // The first state that uses the clip decides its length; a clip found in no layer gets
            // a length of 1.
            for (const engine::AnimLayer& layer : chosen->layers())
                for (const engine::AnimState& state : layer.states)
                    if (state.clip == clip) return state.length;
            return 1.0f;
        };
        made = engine::AnimController::makeOverride(
            chosen, {{"Hit", bowHit, lengthOf("Hit")}, {"Hitwalking", bowHitWalking, lengthOf("Hitwalking")}});
    }
    animator->setController(made);
}

void PlayersController::describeAttacks(engine::TypeBuilder<PlayersController>& t) {
    t.method("AttackProceed", &PlayersController::AttackProceed)
        .method("PlayerAttackingWithHammer", &PlayersController::PlayerAttackingWithHammer)
        .method("ChangeWeaponByNoArrows", &PlayersController::ChangeWeaponByNoArrows)
        .method("AnimationDependingOnArrows", &PlayersController::AnimationDependingOnArrows)
        .method("ChangeDependingAnim", &PlayersController::ChangeDependingAnim)
        .method("CancelBombShortCutDelayed", &PlayersController::CancelBombShortCutDelayed);
    t.routine("PlayerAttackingBow", &PlayersController::PlayerAttackingBow);
}

// Places a bomb without testing the count first. Attack tests it before calling, and the shortcut
// arms only while bombCount is above zero.
void PlayersController::AttackBomb() {
    if (!(duck && isGrounded)) {
        PlaySound("throwBomb");
        if (animator) animator->setTriggerParam("throw");
    }
    if (!wP) wP = world().findFirst<WeaponController>();
    if (wP) {
        wP->UnCarryTheBomb();
        wP->ReloadBombOnHand();
    }
    // Comes before CreateBomb so that the x scale handed over there is the restored one.
    RestorePlayerLocalscale();
    if (wP && playerOne) wP->CreateBomb(playerOne->position(), playerOne->localScale().x, !duck);
    if (G::bombCount > 0) {
        --G::bombCount;
        // Throwing the last bomb, from a count of 1 to 0, also clears both bomb flags and puts the
        // previous weapon back in hand.
        if (G::bombCount <= 0) {
            G::hasBomb = false;
            G::holdingBomb = false;
            if (wP) wP->ReturnToCurrentWeapon();
        }
    }
    // This relies on the shortcut still being armed, which is why the release disarms it later and
    // not at once.
    if (checkBombShortCut && wP) wP->ReturnToCurrentWeaponDelayed();
}

void PlayersController::CheckBombShortCut() {
    if (!G::touchControlsUsed || !checkBombShortCut || !shortCutHeld) return;
    // Adds up the hold frame by frame. Past the limit the bomb is shown in hand, but it is thrown
    // only on release.
    shortCutBombTimer += static_cast<float>(app().clock().frameDt());
    if (shortCutBombTimer > shortCutBombTimerLimit) {
        if (!wP) wP = world().findFirst<WeaponController>();
        if (wP) wP->CarryTheBomb(false);
    }
}

void PlayersController::CancelBombShortCut(const engine::ActionEvent&) {
    torchHitting = false;
    shortCutHeld = false;
    // The timer must be read before it is reset below. A shorter hold throws nothing here and
    // leaves only the ordinary attack made on the press.
    if (checkBombShortCut && shortCutBombTimer >= shortCutBombTimerLimit) AttackBomb();
    shortCutDisarm = startRoutine(disarmLater(*this));
    shortCutBombTimer = 0;
}

void PlayersController::CancelBombShortCutDelayed() {
    checkBombShortCut = false;
    shortCutBombTimer = 0;
}

void PlayersController::Shield(const engine::ActionEvent& context) {
    if (context.phase == engine::ActionPhase::Started) {
        // The press only sets the flag; shieldingTimes raises the shield. canShield is false after
        // a shield was held too long and returns once shieldingTimes sees the button released.
        if (canShield && G::hasShield && !isAttached && !isClimbing && !isLedgeClimbing && !isSwimming &&
            !isShroomJumping)
            isShielding = true;
    } else if (context.phase == engine::ActionPhase::Canceled) {
        if (G::hasShield) isShielding = false;
    }
}

void PlayersController::shieldingTimes() {
    if (!shieldColliderActivator) shieldColliderActivator = world().findFirst<ShieldColliderActivator>();
    auto lower = [this] {
        if (shieldColliderActivator) shieldColliderActivator->DeactivateShield();
        SetAnimBool("shield", false);
    };
    if (isShielding) {
        shieldEnabled = true;
        SetAnimBool("shield", true);
        if (shieldColliderActivator) shieldColliderActivator->ActivateShield();
        shieldingTimer += static_cast<float>(app().clock().frameDt());
        // The timer is not reset here. While the button stays down, later calls enter this branch
        // again, find the timer still over the limit and lower the shield once more in the same
        // call.
        if (shieldingTimer > G::shieldingTime || isShroomJumping) {
            // Held too long: it stays down until the button is pressed again.
            lower();
            canShield = false;
            shieldEnabled = false;
        }
    } else {
        lower();
        shieldingTimer = 0;
        canShield = true;
        shieldEnabled = false;
    }
}

} // namespace game
