/*
 * Starts a new hero body and runs its per-frame upkeep and probes. What has to outlast one body
 * sits in the GlobalVarsInGame statics: wake() and begin() reset the death flags there, and the
 * start steps read back blinking, held weapon and trolley state. begin() does the shared set-up,
 * then branches to startNaked() or startArmoured(), while equipping the weapon waits one frame in
 * a routine. frame() drives the blink, the stomp object and the ladder probe, and reports the
 * ladder through the PlayersController.
 */
#include "game/hero/body/player_one_script.hpp"

#include "engine/core/log.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/shield_collider_activator.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "game/level/mine/trolley_grabber.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

namespace {
// Seconds a body that starts as a trigger stays one.
constexpr double kNonTriggerDelay = 0.1;
// Seconds from a new body in water until it swims.
constexpr double kSwimmingDelay = 0.1;
} // namespace

using G = GlobalVarsInGame;

namespace {
// Where the armourless template keeps its hammer-in-hand sprite, child index by child index.
constexpr int kHammerInHandPath[] = {0, 1, 0, 3, 0, 4};
} // namespace

void PlayerOneScript::describe(engine::TypeBuilder<PlayerOneScript>& t) {
    t.field("PlayerOneNaked", &PlayerOneScript::PlayerOneNaked);
    t.field("spriteBlinkingMiniDuration", &PlayerOneScript::spriteBlinkingMiniDuration);
    t.field("spriteBlinkingTotalDurationNormal", &PlayerOneScript::spriteBlinkingTotalDurationNormal);
    t.field("spriteBlinkingTotalDurationOnTrolley", &PlayerOneScript::spriteBlinkingTotalDurationOnTrolley);
    t.field("grabbingArm", &PlayerOneScript::grabbingArm);
    t.field("arrowInAnimation", &PlayerOneScript::arrowInAnimation);
    t.field("plungerInAnimation", &PlayerOneScript::plungerInAnimation);
    t.field("strump", &PlayerOneScript::strump);
    t.field("helmet", &PlayerOneScript::helmet);
    t.field("wearingHelmet", &PlayerOneScript::wearingHelmet);
    t.field("brokeArmour", &PlayerOneScript::brokeArmour);
    t.field("arrow", &PlayerOneScript::arrow);
    t.field("plungeLeft", &PlayerOneScript::plungeLeft);
    t.field("plungeRight", &PlayerOneScript::plungeRight);
    t.field("HammerToThrow", &PlayerOneScript::HammerToThrow);
    t.field("nakedHammerinHand", &PlayerOneScript::nakedHammerinHand);
    t.field("launchForce", &PlayerOneScript::launchForce);
    t.field("adjustX", &PlayerOneScript::adjustX);
    t.field("adjustY", &PlayerOneScript::adjustY);
    t.field("electrifiedMaterial", &PlayerOneScript::electrifiedMaterial);
    t.field("defaultMaterial", &PlayerOneScript::defaultMaterial);
    t.field("additionalBlinking", &PlayerOneScript::additionalBlinking);
    t.field("detectPoint", &PlayerOneScript::detectPoint);
    t.field("detectLadderRange", &PlayerOneScript::detectLadderRange);
    t.field("maskLadder", &PlayerOneScript::maskLadder);
    t.field("epStatue", &PlayerOneScript::epStatue);
    t.field("obstacleLayerMask", &PlayerOneScript::obstacleLayerMask);

    // The names are strings that callLater() uses in this class for DelayedNonTrigger and
    // DelayedPlayerSwimming, so renaming one of those here means changing its call as well.
    t.method("WearHelmet", &PlayerOneScript::WearHelmet);
    t.method("LoseHelmet", &PlayerOneScript::LoseHelmet);
    t.method("LoseArmour", &PlayerOneScript::LoseArmour);
    t.method("SetElectrified", &PlayerOneScript::SetElectrified);
    t.method("SpriteBlinkingEffect", &PlayerOneScript::SpriteBlinkingEffect);
    t.method("EquipCurrentWeapon", &PlayerOneScript::EquipCurrentWeapon);
    t.method("DelayedNonTrigger", &PlayerOneScript::DelayedNonTrigger);
    t.method("DelayedPlayerSwimming", &PlayerOneScript::DelayedPlayerSwimming);
    t.routine("DelayedEquipCurrentWeapon", &PlayerOneScript::DelayedEquipCurrentWeapon);
}

// --- Start-up ---------------------------------------------------------------------------------------

void PlayerOneScript::wake() {
    // A new body ends whatever death the previous one was in.
    G::playerHasToRespawn = false;
    G::playerIsDead = false;
}

void PlayerOneScript::begin() {
    GetPlayersController();
    entered = false;
    capsuleCollider = findInChildren<engine::CapsuleCollider>();
    // A capsule that starts as a trigger becomes solid after 0.1 s; one that starts solid is left
    // alone.
    if (capsuleCollider && capsuleCollider->isTrigger()) callLater("DelayedNonTrigger", kNonTriggerDelay);

    globalVars = world().findFirst<GlobalVarsInGame>();
    if (globalVars) playerHealth = globalVars->playerHealth;
    gM = world().findFirst<GameManager>();
    G::playerIsDeadOnGodMode = false;
    G::lavaDead = false;

    wPController = world().findFirst<WeaponController>();
    if (wPController) wPController->ReloadComponents(object());

    // Must come before the equip routine does its work: EquipCurrentWeapon() reads hasShield and
    // hasLamp, which this may have just raised.
    CheckeverlastingWeapons();
    startRoutine(DelayedEquipCurrentWeapon());
    BlinkingStart();

    if (playersController) attackDamage = playersController->attackDamage;
    soundManager = world().findFirst<SoundManager>();
    rB = get<engine::Body>();

    if (PlayerOneNaked)
        startNaked();
    else
        startArmoured();

    // The X freeze ends when the contact handlers meet an object tagged CompletedGround and set
    // FreezeRotation instead.
    scene = world().activeScene();
    // On the completion screen the hero drops straight down until he touches its ground.
    if (scene.name == "CompleteLevel" && rB) rB->setConstraints(engine::BodyConstraints::FreezeX);
}

void PlayerOneScript::startNaked() {
    engine::Vec3 s = object().localScale();
    // The sign of the X scale carries the facing: -1 is right, +1 is left. Shots and the exit door
    // test read that sign, so it has to agree with the controller. Without a controller
    // facingRight() is false and the body gets +1.
    object().setLocalScale({facingRight() ? -1.0f : 1.0f, 1.0f, s.z});
    // The bow is put on at once here; other held weapons wait for DelayedEquipCurrentWeapon().
    if (G::holdingBow && wPController) {
        if (G::usingArrows)
            wPController->BowEquipped(true);
        else if (G::usingPlunger)
            wPController->BowEquipped(false);
    }

    engine::Object* o = &object();
    // Once a child is missing, o stays null for the remaining steps, so a changed hierarchy ends
    // in the warning below and not in a null access.
    for (int index : kHammerInHandPath)
        o = o ? o->child(index) : nullptr;
    if (engine::SpriteView* hammer = o ? o->get<engine::SpriteView>() : nullptr)
        hammer->sprite = nakedHammerinHand;
    else
        engine::log::warning("PlayerOneScript: no hammer-in-hand sprite at 0,1,0,3,0,4 on '" + object().path() + "'");

    // The body that replaces a blinking one goes on blinking, and the hit it blinks for still counts.
    if (G::playerIsBlinking) {
        // The global flag is used up here and this body's startBlinking takes over. frame() still
        // lets the blink run with the flag down, because wake() and begin() have cleared both
        // death flags.
        startBlinking = true;
        G::playerIsBlinking = false;
        G::alreadyHurt = true;
    }
    // The trolley goes before the water: a body on the trolley is regrabbed and gets no swimming
    // call, even if isOnWater is set.
    if (G::playerOnTrolley) {
        if (auto grabber = world().findFirst<TrolleyGrabber>()) grabber->RegrabNakedPlayer(object());
    } else if (playersController && playersController->isOnWater) {
        callLater("DelayedPlayerSwimming", kSwimmingDelay);
    }
    // The field defaults to true, so a body without armour has to clear it.
    isWearingHelmet = false;
}

// Clears alreadyHurt, whereas startNaked() raises it when it takes over a blink.
void PlayerOneScript::startArmoured() {
    if (gM) gM->StartingVisualHealth(object());
    G::alreadyHurt = false;
}

// Looks the controller up while the reference is empty and keeps it afterwards. The search may
// find nothing, so callers test the pointer after this call.
void PlayerOneScript::GetPlayersController() {
    if (!playersController) playersController = world().findFirst<PlayersController>();
}

// The wait lets begin() finish first, so the naked or armoured steps are done before the weapon is
// equipped.
engine::Routine PlayerOneScript::DelayedEquipCurrentWeapon() {
    co_await engine::nextFrame();
    EquipCurrentWeapon();
}

// The hand holds one item, and the first flag that is true wins: with holdingSword and holdingBow
// both set, the sword is equipped and the bow ignored. A held bow with neither arrows nor plungers
// in use equips nothing. Shield and lamp are tested apart from the chain, so they can join
// whatever is in the hand.
void PlayerOneScript::EquipCurrentWeapon() {
    if (!wPController) wPController = world().findFirst<WeaponController>();
    if (!wPController) return;
    WeaponController& w = *wPController;
    if (G::holdingSword)
        w.SwordEquipped();
    else if (G::holdingBow) {
        if (G::usingArrows)
            w.BowEquipped(true);
        else if (G::usingPlunger)
            w.BowEquipped(false);
    } else if (G::holdingBomb)
        w.CarryTheBomb(true);
    else if (G::holdingTorch)
        w.TorchEquipped();
    else if (G::holdingHammer)
        w.HammerEquipped();
    else if (G::holdingEpStatue)
        w.EpStatueEquipped(0);

    if (G::hasShield) w.ShieldEquipped();
    if (G::hasLamp) w.LampEquipped();
    GetPlayersController();
    // Kept after the equip calls, since it hides what they have just shown and moves the weapons
    // to the back while the hero swims.
    if (playersController && playersController->isSwimming) {
        w.HideEquippedWeaponsOnGrabOrClimb();
        w.ShowWeaponsOnBack();
    }
}

// Raises flags and clears none, so an item owned without being everlasting stays owned.
void PlayerOneScript::CheckeverlastingWeapons() {
    if (G::everlastingSword) G::hasSword = true;
    if (G::everlastingLamp) G::hasLamp = true;
    if (G::everlastingShield) G::hasShield = true;
    if (G::everlastingHammer) G::hasHammer = true;
}

void PlayerOneScript::DelayedNonTrigger() {
    if (capsuleCollider) capsuleCollider->setTrigger(false);
}

void PlayerOneScript::DelayedPlayerSwimming() {
    GetPlayersController();
    if (playersController) playersController->PreparePlayerToSwim();
}

// --- Every frame ------------------------------------------------------------------------------------

void PlayerOneScript::frame() {
    // Death stops the blink unless playerIsBlinking is set, which keeps it going through either
    // death flag.
    if (startBlinking && ((!G::playerIsDead && !G::playerIsDeadOnGodMode) || G::playerIsBlinking))
        SpriteBlinkingEffect();

    GetPlayersController();
    if (!playersController) return;
    PlayersController& pc = *playersController;

    // The feet only stomp while the hero stands free and can be hurt.
    if (pc.isGrabbing || pc.isLadderAttached || pc.isAttached) {
        if (strump && strump->ownActive()) strump->setOwnActive(false);
    } else if (canReciveDamage && strump && !strump->ownActive()) {
        // When the hero is free but canReciveDamage is false, neither branch runs and the stomp
        // object keeps its last state. triggerBegin() checks that state before it accepts a stomp.
        strump->setOwnActive(true);
    }

    // On a ladder this probe writes pc.ladder in both directions every frame, so it overrides what
    // the ladder triggers set. Off the ladder the flag is left to the trigger handlers.
    if (pc.isLadderAttached) {
        engine::Vec3 centre = detectPoint ? detectPoint->position() : object().position();
        engine::Collider* found =
            engine::physics().circleFirst({centre.x, centre.y}, detectLadderRange, engine::QueryFilter::of(maskLadder));
        detectLadder = found;
        pc.ladder = found != nullptr;
    }
}

// --- Helmet and armour ------------------------------------------------------------------------------

void PlayerOneScript::WearHelmet() {
    isWearingHelmet = true;
    if (wearingHelmet) wearingHelmet->setOwnActive(true);
}

void PlayerOneScript::LoseHelmet() {
    isWearingHelmet = false;
    // The worn helmet is switched off and kept, so WearHelmet() can show it again; the one that
    // drops is a new instance, half a unit above the body's origin.
    if (wearingHelmet) wearingHelmet->setOwnActive(false);
    if (helmet)
        engine::instantiate(world(), helmet, object().position() + engine::Vec3{0, 0.5f, 0}, engine::Quat::identity());
}

// Unset entries in the list are skipped; the other pieces all appear at the body's origin.
void PlayerOneScript::LoseArmour() {
    for (const engine::TemplateRef& piece : brokeArmour)
        if (piece) engine::instantiate(world(), piece, object().position(), engine::Quat::identity());
}

// --- Probes -----------------------------------------------------------------------------------------

bool PlayerOneScript::facingRight() const {
    return playersController && playersController->facingRight;
}

// The ray starts 0.2 ahead of the origin and is 0.2 long, so it covers 0.2 to 0.4 in front. At x =
// 5 that is 5.2 to 5.4 facing right, and 4.8 to 4.6 facing left.
bool PlayerOneScript::IsObstacleInFront() {
    GetPlayersController();
    float dir = facingRight() ? 1.0f : -1.0f;
    engine::Vec3 p = object().position();
    engine::Hit hit =
        engine::physics().rayFirst({p.x + 0.2f * dir, p.y}, {dir, 0}, 0.2f, engine::QueryFilter::of(obstacleLayerMask));
    return static_cast<bool>(hit);
}

// Looks 0.5 straight down from the origin on the Ground layer and judges the first hit alone:
// plain ground there gives false even if a platform lies beneath it. The result is also kept in
// isOnPlatform.
bool PlayerOneScript::IsPlayerStandingOnPlatform() {
    engine::Vec3 p = object().position();
    engine::Hit hit = engine::physics().rayFirst({p.x, p.y}, {0, -1}, 0.5f,
                                                 engine::QueryFilter::of(engine::Layers::mask({"Ground"})));
    isOnPlatform = hit && (hit.object->hasTag("Platform") || hit.object->hasTag("PlatformFall"));
    return isOnPlatform;
}

// Needs both the MovingGround layer, for the ray to hit, and the MovingGround tag. Unlike the
// platform probe it stores nothing.
bool PlayerOneScript::IsPlayerStandingOnMovingGround() {
    engine::Vec3 p = object().position();
    engine::Hit hit = engine::physics().rayFirst({p.x, p.y}, {0, -1}, 0.5f,
                                                 engine::QueryFilter::of(engine::Layers::mask({"MovingGround"})));
    return hit && hit.object->hasTag("MovingGround");
}

} // namespace game
