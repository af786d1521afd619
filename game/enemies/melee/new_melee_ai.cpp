/*
 * Drives one enemy per frame: death first, then the boar throw and the search for the hero, then
 * fight, leap or patrol, and last the animator flags and the shield. In a fight, decide() clears
 * the old choice and sets one action flag with a duration, and act() turns the flags that are set
 * into calls. The same flags outlive a single frame, so each action has its own place where its
 * flag is cleared. Turning goes through ChangeDirection(), which counts turns and may answer with
 * a leap.
 */
#include "game/enemies/melee/new_melee_ai.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/damage/jumper_strumper.hpp"
#include "game/enemies/standalone/rider_split.hpp"
#include "game/enemies/trees/skeleton_shield.hpp"

namespace game {

namespace {
constexpr float kWalkPress = 0.1f;         // taken off the vertical speed while walking: keeps it on slopes
constexpr float kMovingSpeed = 0.5f;       // faster than this it counts as walking
constexpr engine::Vec2 kLeap{25, 15};      // the axe leap and the trapped leap, x along the facing
constexpr engine::Vec2 kThrownOff{25, 25}; // the goblin flung off a dead rider's boar
// Game seconds until the leap pose and its flag are dropped; the body's flight isn't cut short by
// it.
constexpr double kJumpAttackLength = 0.2;
constexpr double kThrownOffLength = 0.1;
} // namespace

void NewMeleeAI::describe(engine::TypeBuilder<NewMeleeAI>& t) {
    describeFighter(t);
    t.field("isGonnaFall", &NewMeleeAI::isGonnaFall)
        .field("isGonnaFallFromBack", &NewMeleeAI::isGonnaFallFromBack)
        .field("checkPlayerDistanceChaseing", &NewMeleeAI::checkPlayerDistanceChaseing)
        .field("distanceToAttack", &NewMeleeAI::distanceToAttack)
        .field("distanceToChase", &NewMeleeAI::distanceToChase)
        .field("checkTrapedTimer", &NewMeleeAI::checkTrapedTimer)
        .field("countChanges", &NewMeleeAI::countChanges)
        .field("timeSinceLastCall", &NewMeleeAI::timeSinceLastCall)
        .field("GoblinAxeJumpAttackBool", &NewMeleeAI::GoblinAxeJumpAttackBool)
        .field("isShield", &NewMeleeAI::isShield)
        .field("isShielding", &NewMeleeAI::isShielding)
        .field("skeletonShield", &NewMeleeAI::skeletonShield)
        .field("playerForShieldCheck", &NewMeleeAI::playerForShieldCheck)
        .field("isAxe", &NewMeleeAI::isAxe)
        .field("isRider", &NewMeleeAI::isRider)
        .field("goblinHalbered", &NewMeleeAI::goblinHalbered)
        .field("boar", &NewMeleeAI::boar)
        .field("riderAttack", &NewMeleeAI::riderAttack)
        .field("raiderJStrumper", &NewMeleeAI::raiderJStrumper)
        .field("instanciatedByBoarDeath", &NewMeleeAI::instanciatedByBoarDeath)
        .field("hitMiss", &NewMeleeAI::hitMiss)
        .field("boarSounds", &NewMeleeAI::boarSounds)
        .field("shieldHitting", &NewMeleeAI::shieldHitting)
        .field("deadSound1", &NewMeleeAI::deadSound1)
        .field("deadSound2", &NewMeleeAI::deadSound2);
    // InstanciatedByBoarDeath() passes "StopBoarInstance" as a string, so a rename has to be made
    // in both places.
    t.method("CheckDirection", &NewMeleeAI::CheckDirection)
        .method("ChangeDirection", &NewMeleeAI::ChangeDirection)
        .method("FacingDirection", &NewMeleeAI::FacingDirection)
        .method("Patrol", &NewMeleeAI::Patrol)
        .method("Stop", &NewMeleeAI::Stop)
        .method("MeleeAttack", &NewMeleeAI::MeleeAttack)
        .method("SkeletonShieldAttacks", &NewMeleeAI::SkeletonShieldAttacks)
        .method("GoblinAxeJumpAttack", &NewMeleeAI::GoblinAxeJumpAttack)
        .method("Jump", &NewMeleeAI::Jump)
        .method("RebootBehaveBools", &NewMeleeAI::RebootBehaveBools)
        .method("PlaySoundHitMiss", &NewMeleeAI::PlaySoundHitMiss)
        .method("PlaySoundRider", &NewMeleeAI::PlaySoundRider)
        .method("PlayDeadSound", &NewMeleeAI::PlayDeadSound)
        .method("Death", &NewMeleeAI::Death)
        .method("StopBoarInstance", &NewMeleeAI::StopBoarInstance);
    t.routine("StopJumpAttack", &NewMeleeAI::StopJumpAttack);
}

void NewMeleeAI::begin() {
    rules = {.triggerWallKeeps = true, .nextStepMissClears = true};
    takeParts();
    // Searched for only when the reference is still empty, so one that was assigned beforehand
    // wins.
    if (!skeletonShield) skeletonShield = findInChildren<SkeletonShield>(true);
    if (!raiderJStrumper) raiderJStrumper = findInChildren<JumperStrumper>(true);
    CheckDirection();
    // The result is dropped: the call is made for the reference it is handed, which frame() uses
    // again for the shield test.
    if (!playerForShieldCheck) heroBody(playerForShieldCheck);
}

void NewMeleeAI::frame() {
    if (eDamage && eDamage->dead) Death();
    if (instanciatedByBoarDeath) InstanciatedByBoarDeath();
    CheckPlayer();
    // A hero already marked for destruction counts as gone, so the enemy falls through to its leap
    // or patrol.
    if (player && !player->pendingDestroy())
        fight();
    else if (GoblinAxeJumpAttackBool)
        GoblinAxeJumpAttack();
    else
        Patrol();
    CheckMoving();
    CheckAnimations();
    // The shield bash swings the shield aside: it stops covering while it lasts.
    if (anim && anim->stateName() == "attack2" && skeletonShield) skeletonShield->isShielding = false;
    // This runs after CheckAnimations(), so the "run" flag there follows the shield state of the
    // previous frame. The two x scales must be equal: 1 and 1 raises isShielding, 1 and -1 lowers
    // it.
    if (isShield) {
        if (engine::Object* hero = heroBody(playerForShieldCheck))
            isShielding = horizontalScale() == hero->localScale().x;
    }
}

void NewMeleeAI::ChangeDirection() {
    ++countChanges;
    timeSinceLastCall += dt();
    if (countChanges >= 3) {
        // Three turns inside the trap window: it is boxed in, so it leaps out instead of turning.
        if (timeSinceLastCall < checkTrapedTimer) {
            // Neither leap turns the enemy, so it goes the way it already faces. Both may still
            // refuse through leapBlocked().
            if (isAxe)
                GoblinAxeJumpAttack();
            else
                Jump();
            // Leaving here keeps the count and the summed time. Later calls each add their dt and
            // try to leap again until the sum reaches checkTrapedTimer; then the count restarts
            // and the enemy turns.
            return;
        }
        countChanges = 0;
    }
    turn();
    timeSinceLastCall = 0;
}

void NewMeleeAI::FacingDirection(float dir) {
    faceAway(dir);
}

void NewMeleeAI::CheckBordersAndObjects() {
    probe(rules);
}

void NewMeleeAI::CheckPlayer() {
    sight(true);
}

void NewMeleeAI::Patrol() {
    patrolOver(kWalkPress);
}

void NewMeleeAI::StepBack() {
    stepBack(kWalkPress, isRider);
}

void NewMeleeAI::Chase() {
    closeIn(true, isRider);
}

void NewMeleeAI::Stop() {
    halt();
    // This turn goes through ChangeDirection(), so it counts towards the three that set off a
    // leap.
    if (isFallingBool) ChangeDirection();
}

void NewMeleeAI::RebootBehaveBools() {
    TimerDoingSomething = 0;
    clearActions();
    GoblinAxeJumpAttackBool = false;
}

void NewMeleeAI::decide() {
    // Must come before the choice, or a flag from the last decision would run beside the new one
    // in act().
    RebootBehaveBools();
    const float d = distanceToPlayer;
    auto& random = engine::Random::global();
    // With distanceToAttack 2 and distanceToChase 8, a hero at 5 gets a long-distance choice and
    // one at 1 a short one. At exactly 2, or at 9, nothing is chosen. firstSight is tested first,
    // so on first sight even a hero at 1 gets the long-distance choice. The axe goblin's roll has
    // one more value than the others'.
    if ((distanceToAttack < d && d < distanceToChase) || firstSight)
        LongDistancePlayer(random.integer(0, isAxe ? 3 : 2));
    else if (d < distanceToAttack)
        ShortDistancePlayer(random.integer(0, isShield ? 5 : 3));
}

// Sets one flag and how long it holds; the movement itself happens in act(). Values without a case
// of their own, 0 among them, make the enemy stop.
void NewMeleeAI::LongDistancePlayer(int choosen) {
    switch (choosen) {
    case 1:
        isChaseing = true;
        TimeToDoNextThing = 0.5f;
        break;
    case 2:
        GoblinAxeJumpAttackBool = true;
        TimeToDoNextThing = 0.5f;
        break;
    default:
        isStopping = true;
        TimeToDoNextThing = 0.2f;
        break;
    }
}

void NewMeleeAI::act() {
    if (issteppingBack) StepBack();
    if (isMeleeAttack) MeleeAttack();
    // The flag alone isn't enough, since the chase needs a hero to close in on.
    if (isChaseing && player) Chase();
    if (isStopping) Stop();
    if (GoblinAxeJumpAttackBool) GoblinAxeJumpAttack();
}

void NewMeleeAI::MeleeAttack() {
    PlaySoundHitMiss();
    if (isShield)
        SkeletonShieldAttacks(engine::Random::global().integer(0, 3));
    else
        setAnimTrigger("attack");
    if (riderAttack) {
        PlaySoundRider();
        riderAttack->setOwnActive(true);
    }
    // Cleared at once, so one decision gives one strike however often act() runs before the next.
    isMeleeAttack = false;
}

void NewMeleeAI::SkeletonShieldAttacks(int attack) {
    switch (attack) {
    case 1:
        PlaySoundHitMiss();
        setAnimTrigger("attack1");
        break;
    case 2:
        PlaySoundHitMiss();
        setAnimTrigger("attack3");
        break;
    // The bash. Its trigger has the name of the animator state during which frame() lowers the
    // shield.
    default:
        playClip(shieldHitting);
        setAnimTrigger("attack2");
        break;
    }
}

bool NewMeleeAI::leapBlocked() {
    // Probes afresh, because the three flags below would otherwise describe the place of an
    // earlier probe. Any one of them forbids the takeoff.
    probe(rules);
    return isGonnaFall || hitWallBool || isFallingBool;
}

void NewMeleeAI::GoblinAxeJumpAttack() {
    if (leapBlocked()) return;
    setAnimBool("jumpUp", true);
    if (rb) {
        // Speed is zeroed first so that each takeoff is the same whether the enemy stood or ran.
        // Facing -1 turns the impulse into {-25, 15}.
        rb->setVelocity({0, 0});
        rb->applyImpulse({kLeap.x * horizontalScale(), kLeap.y});
    }
    // Started even without a body, since the routine is what lowers "jumpUp" and the leap flag
    // again.
    startRoutine(StopJumpAttack());
}

engine::Routine NewMeleeAI::StopJumpAttack() {
    co_await engine::waitGame(kJumpAttackLength);
    PlaySoundHitMiss();
    setAnimBool("jumpUp", false);
    GoblinAxeJumpAttackBool = false;
}

// The same takeoff as the axe leap, but without the animator flag, so no routine is needed to end
// it.
void NewMeleeAI::Jump() {
    if (leapBlocked() || !rb) return;
    rb->setVelocity({0, 0});
    rb->applyImpulse({kLeap.x * horizontalScale(), kLeap.y});
}

void NewMeleeAI::CheckMoving() {
    setMoving(kMovingSpeed);
}

void NewMeleeAI::CheckAnimations() {
    setAnimBool("walk", isWalking);
    // A raised shield suppresses the run animation, though not the movement.
    setAnimBool("run", isRunning && !isShielding);
}

void NewMeleeAI::PlaySoundHitMiss() {
    playAny(hitMiss);
}

void NewMeleeAI::PlaySoundRider() {
    playAny(boarSounds);
}

void NewMeleeAI::Death() {
    stopForDeath();
    PlayDeadSound();
    // What follows is the rider's alone: it leaves the goblin and the boar in its place, and hands
    // on 0 when there is no raiderJStrumper.
    if (!isRider) return;
    RiderSplit split{goblinHalbered, boar, true, true};
    split.leave(object(), raiderJStrumper ? raiderJStrumper->realmulti : 0);
}

// frame() calls this as long as the flag is set, so for about 0.1 s the speed is reset and the
// impulse renewed each frame. That holds the throw at a steady speed until StopBoarInstance() ends
// it.
void NewMeleeAI::InstanciatedByBoarDeath() {
    rb = get<engine::Body>();
    if (rb) {
        rb->setVelocity({0, 0});
        rb->applyImpulse({kThrownOff.x * horizontalScale(), kThrownOff.y});
    }
    callLater("StopBoarInstance", kThrownOffLength);
}

void NewMeleeAI::StopBoarInstance() {
    instanciatedByBoarDeath = false;
}

} // namespace game
