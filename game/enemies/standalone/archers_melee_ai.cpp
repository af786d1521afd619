/*
 * Runs an enemy that fights near the hero and can hand its place back to a linked ShooterAI object
 * when he gets too far away. Each frame probes the surroundings and looks for the hero before it
 * measures the distance, because the hand-back may end this object's turn. If it stays, it fights
 * a hero it sees and patrols otherwise. decide() sets an action flag and its duration, and act()
 * carries out what is set. A throw takes two steps: the animation starts first and the projectile
 * follows by a delayed call.
 */
#include "game/enemies/standalone/archers_melee_ai.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/standalone/shooter_ai.hpp"

namespace game {

namespace {
constexpr float kMovingSpeed = 0.2f;
constexpr double kThrowDelay = 0.8; // its throw leaves the hand this long into the animation
} // namespace

void ArchersMeleeAI::describe(engine::TypeBuilder<ArchersMeleeAI>& t) {
    describeFighter(t);
    t.field("isGonnaFall", &ArchersMeleeAI::isGonnaFall)
        .field("isGonnaFallFromBack", &ArchersMeleeAI::isGonnaFallFromBack)
        .field("checkPlayerDistanceChaseing", &ArchersMeleeAI::checkPlayerDistanceChaseing)
        .field("distanceToAttack", &ArchersMeleeAI::distanceToAttack)
        .field("distanceToChase", &ArchersMeleeAI::distanceToChase)
        .field("playerDist", &ArchersMeleeAI::playerDist)
        .field("distanceToPlayerArch", &ArchersMeleeAI::distanceToPlayerArch)
        .field("isShooting", &ArchersMeleeAI::isShooting)
        .field("arrow", &ArchersMeleeAI::arrow)
        .field("spear", &ArchersMeleeAI::spear)
        .field("isArrow", &ArchersMeleeAI::isArrow)
        .field("launchForce", &ArchersMeleeAI::launchForce)
        .field("hasShot", &ArchersMeleeAI::hasShot)
        .field("lastShooter", &ArchersMeleeAI::lastShooter)
        .field("deadSound1", &ArchersMeleeAI::deadSound1)
        .field("deadSound2", &ArchersMeleeAI::deadSound2);
    // Shoot hands the name DelayShootForAnim to callLater as a string, so a rename has to change
    // both places.
    t.method("CheckDirection", &ArchersMeleeAI::CheckDirection)
        .method("ChangeDirection", &ArchersMeleeAI::ChangeDirection)
        .method("Patrol", &ArchersMeleeAI::Patrol)
        .method("Stop", &ArchersMeleeAI::Stop)
        .method("MeleeAttack", &ArchersMeleeAI::MeleeAttack)
        .method("RebootBehaveBools", &ArchersMeleeAI::RebootBehaveBools)
        .method("Death", &ArchersMeleeAI::Death)
        .method("PlayDeadSound", &ArchersMeleeAI::PlayDeadSound)
        .method("returnToShooter", &ArchersMeleeAI::returnToShooter)
        .method("Shoot", &ArchersMeleeAI::Shoot)
        .method("DelayShootForAnim", &ArchersMeleeAI::DelayShootForAnim)
        .method("SetThrowable", &ArchersMeleeAI::SetThrowable);
}

void ArchersMeleeAI::begin() {
    // The rules are passed to every probe made by CheckBordersAndObjects, so they are set before
    // the first frame.
    rules = {.triggerWallKeeps = false, .nextStepMissClears = true};
    takeParts();
    CheckDirection();
}

void ArchersMeleeAI::frame() {
    if (eDamage && eDamage->dead) Death();
    CheckBordersAndObjects();
    CheckPlayer();
    engine::Object* hero = heroBody(playerDist);
    // Without a hero body the frame ends here, and neither fighting, patrolling nor the walk
    // animation is updated.
    if (!hero) return;
    distanceToPlayerArch = std::abs(hero->position().x - object().position().x);
    returnToShooter();
    // Destruction requested in returnToShooter only marks the object, and this frame goes on. The
    // check keeps the enemy from acting beside the shooter it has just woken.
    if (object().pendingDestroy()) return;
    if (player && !player->pendingDestroy())
        fight();
    else
        Patrol();
    CheckMoving();
    CheckAnimations();
}

// The limit itself still counts as near: with distanceToChase 8, a hero at 8 keeps this enemy
// fighting, while one at 8.1 brings the shooter back.
void ArchersMeleeAI::returnToShooter() {
    // Placed on its own, it has no shooter to hand back to: it fights on as it is.
    if (!lastShooter || distanceToPlayerArch <= distanceToChase) return;
    // Position and scale are copied before the shooter is activated, so it appears where this
    // enemy stood and at its scale. Destroying this object comes last, as its transform is read
    // until then.
    lastShooter->setPosition(object().position());
    lastShooter->setLocalScale(object().localScale());
    if (auto* shooter = lastShooter->get<ShooterAI>()) shooter->CheckDirection();
    lastShooter->setOwnActive(true);
    world().destroy(&object());
}

void ArchersMeleeAI::ChangeDirection() {
    turn();
}

void ArchersMeleeAI::FacingDirection(float dir) {
    faceAway(dir);
}

void ArchersMeleeAI::CheckBordersAndObjects() {
    probe(rules);
}

void ArchersMeleeAI::CheckPlayer() {
    sight(false);
}

void ArchersMeleeAI::Patrol() {
    patrolOver(0);
}

void ArchersMeleeAI::StepBack() {
    stepBack(0, false);
}

void ArchersMeleeAI::Chase() {
    closeIn(true, false);
}

void ArchersMeleeAI::Stop() {
    halt();
}

void ArchersMeleeAI::RebootBehaveBools() {
    TimerDoingSomething = 0;
    clearActions();
    isShooting = false;
}

// Both bands exclude their limits. With distanceToAttack 2 and distanceToChase 8, a distance of 5
// takes the long choice and 1 the short one; at exactly 2 neither runs unless firstSight is set,
// and the enemy stays halted with its previous duration.
void ArchersMeleeAI::decide() {
    RebootBehaveBools();
    Stop();
    const float d = distanceToPlayer;
    auto& random = engine::Random::global();
    if ((distanceToAttack < d && d < distanceToChase) || firstSight)
        LongDistancePlayer(random.integer(0, 3));
    else if (d < distanceToAttack)
        ShortDistancePlayer(random.integer(0, 3));
}

void ArchersMeleeAI::LongDistancePlayer(int choosen) {
    switch (choosen) {
    case 1:
        isChaseing = true;
        TimeToDoNextThing = 0.5f;
        break;
    case 2:
        // Rearming here allows one throw for this choice. The 3 s also outlast the 0.8 s throw
        // delay, so the projectile leaves 2.2 s before the time is up.
        hasShot = false;
        isShooting = true;
        TimeToDoNextThing = 3;
        break;
    default:
        isStopping = true;
        TimeToDoNextThing = 0.2f;
        break;
    }
}

// Stepping back, chasing and stopping repeat on each call while their flags stand. The melee
// attack drops its own flag and the throw is held by hasShot, so each of those fires once per
// choice.
void ArchersMeleeAI::act() {
    if (issteppingBack) StepBack();
    if (isMeleeAttack) MeleeAttack();
    if (isChaseing && player) Chase();
    if (isStopping) Stop();
    if (isShooting && !hasShot) Shoot();
}

void ArchersMeleeAI::MeleeAttack() {
    setAnimTrigger("attack1");
    isMeleeAttack = false;
}

void ArchersMeleeAI::Shoot() {
    // isShooting stays set after the throw begins, so without hasShot every later act() would
    // start another.
    hasShot = true;
    setAnimTrigger("attack2");
    callLater("DelayShootForAnim", kThrowDelay);
}

// The projectile is picked at release, so a change of isArrow during the delay still counts.
// isShooting isn't checked, so a new decision in the meantime doesn't hold the throw back here.
void ArchersMeleeAI::DelayShootForAnim() {
    SetThrowable();
    ShooterAI::throwFrom(*this, throwableObject, launchForce);
}

void ArchersMeleeAI::SetThrowable() {
    throwableObject = isArrow ? arrow : spear;
}

void ArchersMeleeAI::CheckMoving() {
    setMoving(kMovingSpeed);
}

void ArchersMeleeAI::CheckAnimations() {
    setAnimBool("walk", isWalking);
}

void ArchersMeleeAI::Death() {
    PlayDeadSound();
    stopForDeath();
}

} // namespace game
