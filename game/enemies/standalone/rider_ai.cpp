/*
 * Runs the rider's frame: it checks for death, looks for the hero, then fights him if it has him
 * or patrols if not. In a fight, decide clears the last choice and sets one action flag by
 * distance, and act turns the flags into movement or a strike. Walking, turning, probing and
 * halting are left to the inherited helpers. A rider that dies splits into two enemies through
 * RiderSplit.
 */
#include "game/enemies/standalone/rider_ai.hpp"

#include <cmath>

#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/standalone/rider_split.hpp"

namespace game {

namespace {
// Its bands are fixed: strikes nearer than 1, chases or stops out to 5.
constexpr float kShortBand = 1;
constexpr float kLongBand = 5;
// Multiplied sideways by the horizontal scale, so scale 1 throws with (25, 25) and scale -1 with
// (-25, 25).
constexpr engine::Vec2 kThrownOff{25, 25};
constexpr double kThrownOffLength = 0.1;
} // namespace

void RiderAI::describe(engine::TypeBuilder<RiderAI>& t) {
    describeFighter(t);
    t.field("preventFallingBool", &RiderAI::isGonnaFall)
        .field("fallingBackwardsBool", &RiderAI::isGonnaFallFromBack)
        .field("isRider", &RiderAI::isRider)
        .field("boar", &RiderAI::boar)
        .field("goblinHalbered", &RiderAI::goblinHalbered)
        .field("instanciatedByBoarDeath", &RiderAI::instanciatedByBoarDeath);
    // callLater refers to StopBoarInstance by this string, so the two spellings must agree.
    t.method("ChangeDirection", &RiderAI::ChangeDirection)
        .method("Patrol", &RiderAI::Patrol)
        .method("Stop", &RiderAI::Stop)
        .method("MeleeAttack", &RiderAI::MeleeAttack)
        .method("RebootBehaveBools", &RiderAI::RebootBehaveBools)
        .method("Death", &RiderAI::Death)
        .method("StopBoarInstance", &RiderAI::StopBoarInstance);
}

void RiderAI::begin() {
    rules = {.triggerWallKeeps = false, .nextStepMissClears = false};
    // No facing set-up: it starts out walking right whatever its placed scale.
    takeParts();
}

void RiderAI::frame() {
    if (eDamage && eDamage->dead) Death();
    if (instanciatedByBoarDeath) InstanciatedByBoarDeath();
    CheckPlayer();
    // A hero already marked for destruction counts as gone, though the reference may still be set.
    if (player && !player->pendingDestroy())
        fight();
    else
        Patrol();
    CheckAnimations();
}

void RiderAI::ChangeDirection() {
    turn();
}

void RiderAI::CheckBordersAndObjects() {
    probe(rules);
}

void RiderAI::CheckPlayer() {
    sight(false);
}

void RiderAI::Patrol() {
    patrolOver(0);
}

// Needs a `player`; act tests for one before calling.
void RiderAI::StepBack() {
    probe(rules);
    // The probe just above refreshes these flags. A hole behind or a wall cancels the step.
    if (isGonnaFallFromBack || hitWallBool) {
        Stop();
        return;
    }
    // The mirror of its chase: straight away from the hero.
    const engine::Vec2 at = object().position().xy();
    // With the rider at x = 4 and the hero at x = 3 on the same height, `away` is (1, 0) and the
    // rider moves right by `moveSpeedBackwards` times the frame time.
    const engine::Vec2 hero = player->position().xy();
    const engine::Vec2 away = (at - hero).normalised();
    object().setPosition(engine::Vec3(at + away * (moveSpeedBackwards * dt())));
    isRunning = true;
}

void RiderAI::Chase() {
    closeIn(false, true);
}

void RiderAI::Stop() {
    halt();
}

void RiderAI::RebootBehaveBools() {
    TimerDoingSomething = 0;
    clearActions();
}

// Clears the old action first, so at most one flag is set afterwards. At distance 3 it chases or
// stops, at 0.5 it steps back or strikes. At exactly 1, or from 5 outward, nothing is chosen
// unless `firstSight` is set, which selects the long-distance choice at any distance.
void RiderAI::decide() {
    RebootBehaveBools();
    const float d = distanceToPlayer;
    auto& random = engine::Random::global();
    if ((kShortBand < d && d < kLongBand) || firstSight)
        LongDistancePlayer(random.integer(0, 2));
    else if (d < kShortBand)
        ShortDistancePlayer(random.integer(0, 2));
}

void RiderAI::LongDistancePlayer(int choosen) {
    if (choosen == 1) {
        isChaseing = true;
        // The moves, chasing and stepping back, get 0.5; stopping and striking get 0.2.
        TimeToDoNextThing = 0.5f;
    } else {
        isStopping = true;
        TimeToDoNextThing = 0.2f;
    }
}

void RiderAI::ShortDistancePlayer(int choosen) {
    if (choosen == 1) {
        issteppingBack = true;
        TimeToDoNextThing = 0.5f;
    } else {
        isMeleeAttack = true;
        TimeToDoNextThing = 0.2f;
    }
}

void RiderAI::act() {
    if (issteppingBack && player) StepBack();
    if (isMeleeAttack) MeleeAttack();
    if (isChaseing && player) Chase();
    if (isStopping) Stop();
}

void RiderAI::MeleeAttack() {
    setAnimTrigger("attack");
    // Cleared at once so that one decision fires the trigger once.
    isMeleeAttack = false;
}

void RiderAI::CheckAnimations() {
    setAnimBool("walk", isWalking);
    setAnimBool("run", isRunning);
}

void RiderAI::Death() {
    stopForDeath();
    if (!isRider) return;
    // The two false values leave the combo and the rider's-boar mark out, so the multiplier of 0
    // is not used.
    RiderSplit{goblinHalbered, boar, false, false}.leave(object(), 0);
}

// Runs on each frame while the flag is set. The velocity is zeroed before the impulse so that
// repeated throws do not add up; StopBoarInstance ends it after 0.1 s.
void RiderAI::InstanciatedByBoarDeath() {
    rb = get<engine::Body>();
    if (rb) {
        rb->setVelocity({0, 0});
        rb->applyImpulse({kThrownOff.x * horizontalScale(), kThrownOff.y});
    }
    callLater("StopBoarInstance", kThrownOffLength);
}

void RiderAI::StopBoarInstance() {
    instanciatedByBoarDeath = false;
}

} // namespace game
