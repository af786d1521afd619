// The hero body's contact handlers: harm, ropes, platforms and moving ground, ladders, enemy heads, the
// completion-screen ground and the exit door.
#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/carried_bodies.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/enemies/damage/hurt_weapon.hpp"
#include "game/enemies/damage/jumper_strumper.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/body/shield_collider_activator.hpp"
#include "game/hero/body/shield_has_no_effect.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/hazards/death_line_script.hpp"
#include "game/level/platforms/rotate_effector_plat.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// Objects on these two layers (rolling rocks, the solid ghost platform) judge their own contact with the
// hero.
bool judgedByBody(const engine::Object& o) {
    return o.layer() != 6 && o.layer() != 7;
}

bool isCarrier(const engine::Object& o) {
    return o.hasTag("Platform") || o.hasTag("PlatformFall");
}
} // namespace

void PlayerOneScript::setParent(engine::Object* parent) {
    // Stay contacts ask for the same parent over and over; this return keeps the body from being
    // attached again each time.
    if (object().parent() == parent) return;
    // Carried: a platform that goes away lets the body go first.
    if (parent)
        engine::carry(object(), *parent);
    else
        object().attachTo(nullptr, true);
}

// --- Collisions -------------------------------------------------------------------------------------

void PlayerOneScript::collisionBegin(const engine::Collision& col) {
    if (!rB) rB = get<engine::Body>();
    GetPlayersController();
    // Without a body or controller the whole contact is dropped, harm included. collisionStay()
    // judges harm before its own such guard.
    if (!rB || !playersController || !col.otherObject) return;
    PlayersController& pc = *playersController;
    engine::Object& other = *col.otherObject;

    // Harm goes before the rope: isHurt is read after CheckHurtControl() has run, so a blow that
    // sets it also prevents the grab.
    if (judgedByBody(other)) CheckHurtControl(other);
    if (!pc.isHurt && !pc.isMovingCrates && !pc.isOnHangglider) AttachToRope(col);

    // The entered latch lets the completion animation start once per body; begin() resets it.
    // FreezeRotation replaces the X freeze set at the start.
    if (other.hasTag("CompletedGround") && !entered) {
        pc.AnimCompleteLvl();
        rB->setConstraints(engine::BodyConstraints::FreezeRotation);
        entered = true;
        engine::log::info("Player touched CompletedGround");
        if (!globalVars) globalVars = world().findFirst<GlobalVarsInGame>();
    }

    if (isCarrier(other)) {
        // Recorded on any touch here, even from the side, because it stands outside the standing
        // test. carryOrRelease() records it only when the hero stands on the platform.
        if (other.get<RotateEffectorPlat>()) {
            pc.canjumpDown = true;
            pc.platformToJumpDown = &other;
        }
        // Carried by parenting alone: the platform's motion moves the body, no velocity is handed over.
        if (IsPlayerStandingOnPlatform() && !pc.isJumping) {
            setParent(&other);
            rB->setInterpolation(engine::BodyInterpolation::None);
            pc.onPlatform = true;
        }
    }
}

void PlayerOneScript::collisionStay(const engine::Collision& col) {
    if (!col.otherObject) return;
    engine::Object& other = *col.otherObject;
    if (judgedByBody(other)) CheckHurtControl(other);
    if (!rB) rB = get<engine::Body>();
    GetPlayersController();
    if (!rB || !playersController) return;

    carryOrRelease(other);

    // Lifts an X freeze that is still on during a lasting contact, without starting the animation,
    // which belongs to collisionBegin().
    if (other.hasTag("CompletedGround") && rB->frozenX()) rB->setConstraints(engine::BodyConstraints::FreezeRotation);
}

void PlayerOneScript::carryOrRelease(engine::Object& other) {
    // The ridden trolley holds the body; no ground lets go of it in the step of the boarding.
    if (G::playerOnTrolley) return;
    PlayersController& pc = *playersController;
    // A jump fails both carrying tests, so the last branch releases the body even while it still
    // touches the platform. Interpolation is off while the parent moves the body and returns to
    // Extrapolate on release.
    if (isCarrier(other) && IsPlayerStandingOnPlatform() && !pc.isJumping) {
        if (other.get<RotateEffectorPlat>()) {
            pc.onPlatform = true;
            pc.canjumpDown = true;
            pc.platformToJumpDown = &other;
        }
        rB->setInterpolation(engine::BodyInterpolation::None);
        setParent(&other);
    } else if (other.hasTag("MovingGround") && IsPlayerStandingOnMovingGround() && !pc.isJumping) {
        rB->setInterpolation(engine::BodyInterpolation::None);
        setParent(&other);
    } else {
        rB->setInterpolation(engine::BodyInterpolation::Extrapolate);
        setParent(nullptr);
    }
}

void PlayerOneScript::collisionEnd(const engine::Collision& col) {
    if (!col.otherObject) return;
    engine::Object& other = *col.otherObject;
    if (!rB) rB = get<engine::Body>();
    GetPlayersController();
    if (!playersController) return;
    PlayersController& pc = *playersController;
    // Undoes the jump-down offer made on contact. The parent is not touched in this handler;
    // letting go is the work of carryOrRelease().
    if (other.get<RotateEffectorPlat>()) {
        pc.canjumpDown = false;
        pc.platformToJumpDown = nullptr;
    }
    if (isCarrier(other)) {
        if (rB) rB->setInterpolation(engine::BodyInterpolation::None);
        pc.onPlatform = false;
    }
}

void PlayerOneScript::AttachToRope(const engine::Collision& col) {
    GetPlayersController();
    if (!playersController || !col.otherObject) return;
    PlayersController& pc = *playersController;
    engine::Object& link = *col.otherObject;
    if (pc.isAttached) return;
    if (!link.hasTag("Link") && !link.hasTag("LinkRed") && !link.hasTag("LinkChain")) return;
    // The link's parent stands for the whole rope, so every link under one parent counts as the
    // same rope. A link with no parent equals an empty attachedTo and is skipped by the next test.
    engine::Object* rope = link.parent();
    // The rope just let go of is not grabbed again at once, and a disregarded rope never.
    if (rope == pc.attachedTo.get()) return;
    if (pc.disregard && rope == pc.disregard.get()) return;
    // The controller attaches to the link's physics body, so a link without one cannot be grabbed.
    if (col.otherBody) pc.Attach(*col.otherBody);
}

// --- Triggers ---------------------------------------------------------------------------------------

void PlayerOneScript::triggerBegin(engine::Collider& otherCollider) {
    GetPlayersController();
    if (!playersController) return;
    PlayersController& pc = *playersController;
    engine::Object& other = otherCollider.object();

    if (other.hasTag("Hurt") && judgedByBody(other)) {
        // A weapon's side is its holder's.
        engine::Object* attacker = &other;
        if (other.get<HurtWeapon>() && other.parent()) attacker = other.parent();
        // Must run before the shield test and hitLands(), which depend on the side judged here.
        CheckAttackerPosition(*attacker);
        bool noEffect = other.get<ShieldHasNoEffect>() != nullptr;
        if (!noEffect && pc.shieldEnabled && isAttackedFromFront) {
            if (!shieldColliderActivator) shieldColliderActivator = findInChildren<ShieldColliderActivator>();
            if (shieldColliderActivator) shieldColliderActivator->ShieldShock();
        }
        // Instant death skips the sword and shield check but respects blinking and
        // canReciveDamage. A death line ignores those too: a blinking hero fails the first test,
        // and the second still calls HurtControl(). Both need a HurtPlayer on the object.
        if (HurtPlayer* hp = other.get<HurtPlayer>()) {
            if (!G::playerIsDead && canReciveDamage && hp->instantDeath && !G::playerIsBlinking)
                HurtControl(other);
            else if (other.get<DeathLineScript>())
                HurtControl(other);
        }
        // Ordinary harm: the hero's own arrows are excluded by their instance name, and hitLands()
        // comes last to decide whether sword or shield stops the blow.
        if (!G::playerIsBlinking && !G::playerIsDead && canReciveDamage && other.name() != "playerArrows(Clone)" &&
            hitLands(noEffect))
            HurtControl(other);
    }

    // frame() switches the stomp object off while the hero grabs, climbs or hangs, so heads
    // touched then give no bounce. The bounce itself needs just the tag; the multiplier also needs
    // a JumperStrumper.
    if (other.hasTag("Strumped") && strump && strump->ownActive()) {
        pc.StrumpJumping();
        if (JumperStrumper* head = other.get<JumperStrumper>()) head->IncreaseMultiplier();
    }

    if (other.hasTag("Ladder")) pc.ladder = true;
}

void PlayerOneScript::triggerStay(engine::Collider& otherCollider) {
    engine::Object& other = otherCollider.object();
    if (judgedByBody(other)) CheckHurtControl(other);
    GetPlayersController();
    if (!playersController) return;
    PlayersController& pc = *playersController;

    // Set again on every stay call, which matters where ladders overlap: leaving one clears the
    // flag in triggerEnd(), and the other's next stay call restores it.
    if (other.hasTag("Ladder")) pc.ladder = true;

    if (other.hasTag("ExitDoor")) {
        // The hero leaves only while he faces the way out.
        float scaleX = object().localScale().x;
        // A negative X scale means facing right. With reverseExit false, a scale of -1 leaves and
        // +1 does not; with it true, the reverse holds.
        if ((scaleX < 0 && !G::reverseExit) || (scaleX > 0 && G::reverseExit)) {
            // The trigger may be a child of the door, so the parent is passed on when there is
            // one.
            engine::Object* door = other.parent() ? other.parent() : &other;
            pc.ExitDoor(*door);
        }
    }
}

void PlayerOneScript::triggerEnd(engine::Collider& otherCollider) {
    GetPlayersController();
    if (!playersController) return;
    if (otherCollider.object().hasTag("Ladder")) playersController->ladder = false;
}

} // namespace game
