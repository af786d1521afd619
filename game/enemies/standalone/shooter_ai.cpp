/*
 * Drives an enemy that throws from a middle distance, patrols when it has no shot and swaps itself
 * for a close-combat form when the hero comes near. Each frame measures the horizontal distance,
 * carries on any move to a new spot, then lets ShootingBehave choose between shooting, swapping
 * and patrolling. A shot has two stages: Shoot starts the animation and the cooldown, and
 * DelayShootForAnim releases the throwable a moment later. The walking parts rely on the hole and
 * wall flags, which are probed afresh before each use.
 */
#include "game/enemies/standalone/shooter_ai.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/projectiles/arrow.hpp"
#include "game/enemies/standalone/archers_melee_ai.hpp"

namespace game {

namespace {
// Taken off the vertical speed on each frame of a move, which presses the walker toward the
// ground.
constexpr float kWalkPress = 0.1f;
constexpr float kMovingSpeed = 0.2f;
constexpr double kThrowDelay = 0.2;   // the throw leaves the hand this long into the animation
constexpr float kAimAboveFeet = 0.7f; // the line of sight aims this far above the hero's origin
constexpr float kAdjustLength = 0.5f; // a move to a new shooting spot lasts this long
constexpr float kPatrolUntil = 5;     // the out-of-band rhythm: patrol, then stand, then again
constexpr float kStandUntil = 10;
constexpr float kThrowLift = 0.3f; // upward share of the throw speed
} // namespace

void ShooterAI::describe(engine::TypeBuilder<ShooterAI>& t) {
    describeWalker(t);
    t.field("isGonnaFall", &ShooterAI::isGonnaFall)
        .field("isGonnaFallFromBack", &ShooterAI::isGonnaFallFromBack)
        .field("player", &ShooterAI::player)
        .field("distanceToPlayer", &ShooterAI::distanceToPlayer)
        .field("distanceToRun", &ShooterAI::distanceToRun)
        .field("distanceToAttack", &ShooterAI::distanceToAttack)
        .field("canSeeLayers", &ShooterAI::canSeeLayers)
        .field("inSight", &ShooterAI::inSight)
        .field("targetPos", &ShooterAI::targetPos)
        .field("waitingToSeePlayer", &ShooterAI::waitingToSeePlayer)
        .field("waitingToSeePlayerTimer", &ShooterAI::waitingToSeePlayerTimer)
        .field("arrow", &ShooterAI::arrow)
        .field("spear", &ShooterAI::spear)
        .field("isArrow", &ShooterAI::isArrow)
        .field("launchForce", &ShooterAI::launchForce)
        .field("hasShot", &ShooterAI::hasShot)
        .field("shotTimer", &ShooterAI::shotTimer)
        .field("timeBetweenShots", &ShooterAI::timeBetweenShots)
        .field("isPatrolling", &ShooterAI::isPatrolling)
        .field("patrolTime", &ShooterAI::patrolTime)
        .field("shootFailed", &ShooterAI::shootFailed)
        .field("adjustingShootingPos", &ShooterAI::adjustingShootingPos)
        .field("timerStopAdjustingPos", &ShooterAI::timerStopAdjustingPos)
        .field("randomMovement", &ShooterAI::randomMovement)
        .field("archerMelee", &ShooterAI::archerMelee)
        .field("deadSound1", &ShooterAI::deadSound1)
        .field("deadSound2", &ShooterAI::deadSound2);
    // callLater refers to DelayShootForAnim by this string, so the two spellings must agree.
    t.method("CheckDirection", &ShooterAI::CheckDirection)
        .method("Shoot", &ShooterAI::Shoot)
        .method("DelayShootForAnim", &ShooterAI::DelayShootForAnim)
        .method("InstanciateArcherMElee", &ShooterAI::InstanciateArcherMElee)
        .method("StopAdjustingPos", &ShooterAI::StopAdjustingPos)
        .method("ChooseMovement", &ShooterAI::ChooseMovement)
        .method("SetThrowable", &ShooterAI::SetThrowable)
        .method("Patrol", &ShooterAI::Patrol)
        .method("Stop", &ShooterAI::Stop)
        .method("ChangeDirection", &ShooterAI::ChangeDirection)
        .method("FacingDirection", &ShooterAI::FacingDirection)
        .method("Death", &ShooterAI::Death)
        .method("PlayDeadSound", &ShooterAI::PlayDeadSound)
        .method("RestoreAnims", &ShooterAI::RestoreAnims);
}

void ShooterAI::begin() {
    takeParts();
    SetThrowable();
    CheckDirection();
}

void ShooterAI::frame() {
    if (eDamage && eDamage->dead) {
        Death();
        return;
    }
    engine::Object* hero = heroBody(player);
    // With no hero to measure against, the whole frame is skipped, patrol included.
    if (!hero) return;
    // Only the horizontal gap counts, so a hero straight above is at distance 0 and falls in the
    // close-combat range.
    distanceToPlayer = std::abs(hero->position().x - object().position().x);
    // The timer is tested before it grows, and it runs on even when a hole or wall has halted the
    // move, so a blocked shooter does not stay in this state.
    if (adjustingShootingPos) {
        AdjustingShootingPos();
        if (timerStopAdjustingPos >= kAdjustLength) StopAdjustingPos();
        timerStopAdjustingPos += dt();
    }
    ShootingBehave();
    // The swap to the close-combat form switches this object off mid-frame; nothing more to do then.
    if (!object().activeInTree()) return;
    if (isPatrolling) Patrol();
    CheckMoving();
    CheckAnimations();
}

// Picks by distance. With `distanceToRun` 3 and `distanceToAttack` 10, a faced hero at 6 is looked
// for and shot at, one at 2 brings the close-combat form, and one at 12, or at 6 behind its back,
// leaves it to the patrol rhythm.
void ShooterAI::ShootingBehave() {
    const float d = distanceToPlayer;
    // A failed shot starts a move to another spot. The flag is cleared here so that the move's
    // timer is not reset on every frame.
    if (shootFailed) {
        timerStopAdjustingPos = 0;
        adjustingShootingPos = true;
        shootFailed = false;
    }
    if (distanceToRun < d && d < distanceToAttack && FaceingPlayer()) {
        inSight = CanSeePlayer();
        if (inSight && !hasShot) {
            waitingToSeePlayerTimer = 0;
            Shoot();
        } else if (!inSight) {
            // Time without a clear view adds up until the next shot resets it; past
            // `waitingToSeePlayer` the shooter starts to patrol.
            waitingToSeePlayerTimer += dt();
            if (waitingToSeePlayerTimer >= waitingToSeePlayer) isPatrolling = true;
        }
    } else if (d < distanceToRun) {
        InstanciateArcherMElee();
        // This object has normally been switched off by now, so none of its timers may advance.
        return;
    } else if (patrolTime < kPatrolUntil) {
        isPatrolling = true;
    } else if (patrolTime > kStandUntil) {
        // Restarts the rhythm: patrol while the time is under 5, stand from 5 to 10, then back to
        // 0.
        patrolTime = 0;
    } else {
        isPatrolling = false;
    }
    // Grows while the shooter is aiming too, so the rhythm may resume at any point of its cycle.
    patrolTime += dt();
    // The cooldown stands still during a move to a new spot, so the next shot comes later by the
    // length of that move.
    if (hasShot && !adjustingShootingPos) {
        shotTimer += dt();
        if (shotTimer >= timeBetweenShots) hasShot = false;
    }
}

// Only a horizontal scale of exactly 1 counts as facing right; any other value counts as facing
// left.
bool ShooterAI::FaceingPlayer() const {
    if (!player) return false;
    const float x = object().position().x;
    const float heroX = player->position().x;
    return horizontalScale() == 1 ? x < heroX : x >= heroX;
}

bool ShooterAI::CanSeePlayer() {
    if (!player) return false;
    const engine::Vec2 to{player->position().x, player->position().y + kAimAboveFeet};
    const engine::Hit hit =
        engine::physics().lineFirst(object().position().xy(), to, engine::QueryFilter::of(canSeeLayers));
    // The first thing on the line must be the hero. `canSeeLayers` therefore has to hold his layer
    // as well as those that should block the view. `targetPos` changes only when he is seen.
    if (!hit || !hit.object->hasTag("PlayerOne")) return false;
    targetPos = hit.object->position();
    return true;
}

void ShooterAI::Shoot() {
    shootFailed = false;
    setAnimTrigger("attack");
    // Set now rather than at the release, or ShootingBehave would start another shot during the
    // delay.
    hasShot = true;
    shotTimer = 0;
    // Drawn anew for each shot, replacing whatever value the data gave.
    timeBetweenShots = static_cast<float>(engine::Random::global().integer(4, 8));
    callLater("DelayShootForAnim", kThrowDelay);
}

// Static, and takes the thrower as an argument, so it needs no ShooterAI to work on.
void ShooterAI::throwFrom(engine::Component& thrower, const engine::TemplateRef& throwable, float launchForce) {
    engine::Object& self = thrower.object();
    engine::Object* thrown = engine::instantiate(thrower.world(), throwable, self.position(), engine::Quat::identity());
    if (!thrown) return;
    // Made inside the thrower, it would knock into it, or hurt it through the blade and head triggers it
    // flies out through: the thrower's whole body and the throw pass through each other.
    for (engine::Collider* own : self.findAllInChildren<engine::Collider>(true))
        for (engine::Collider* flying : thrown->getAll<engine::Collider>())
            engine::physics().ignorePair(*own, *flying, true);
    // The thrower's horizontal scale gives the direction and also scales the speed: with scale -1
    // and `launchForce` 10 the throw leaves at (-10, 3).
    if (auto* body = thrown->get<engine::Body>())
        body->setVelocity({self.localScale().x * launchForce, kThrowLift * launchForce});
    if (auto* enemyArrow = thrown->get<Arrow>()) enemyArrow->fromArcher = true;
}

void ShooterAI::DelayShootForAnim() {
    throwFrom(*this, throwableObject, launchForce);
}

void ShooterAI::InstanciateArcherMElee() {
    engine::Object* melee = engine::instantiate(world(), archerMelee, object().position(), engine::Quat::identity());
    // Without a form to take over, the shooter stays active instead of vanishing.
    if (!melee) {
        engine::log::error("ShooterAI on '" + object().name() + "' has no close-combat form to hand over to.");
        return;
    }
    // The form is told which object it replaced. That object is switched off rather than
    // destroyed, so the reference stays usable.
    if (auto* form = melee->get<ArchersMeleeAI>()) form->lastShooter = &object();
    melee->setLocalScale(object().localScale());
    object().setOwnActive(false);
}

void ShooterAI::AdjustingShootingPos() {
    CheckBordersAndObjects();
    const bool hole = randomMovement < 1 ? isGonnaFall : isGonnaFallFromBack;
    if (hole || hitWallBool) {
        Stop();
        return;
    }
    if (rb) rb->setVelocity({randomMovement * moveSpeed, rb->velocity().y - kWalkPress});
    // Drives the walk animation; StopAdjustingPos clears it when the move ends.
    isWalking = true;
}

void ShooterAI::StopAdjustingPos() {
    adjustingShootingPos = false;
    isWalking = false;
}

// Picks between going on in `walkDirection` and going the opposite way. The choice holds until the
// next call.
void ShooterAI::ChooseMovement() {
    randomMovement = engine::Random::global().unit() > 0.5f ? walkDirection : -walkDirection;
}

// Run once from begin, so a later change of `isArrow` has no effect until this is called again.
void ShooterAI::SetThrowable() {
    throwableObject = isArrow ? arrow : spear;
}

// Walks while the way ahead is free, and turns at a hole or wall if there is ground behind. With
// holes on both sides it either walks on or stands still, depending on `noHurtOnStep`.
void ShooterAI::Patrol() {
    CheckBordersAndObjects();
    // Already falling over a hole: leave the speed and flags alone.
    if (isGonnaFall && isFallingBool) return;
    // A wall is ignored while falling.
    if (!isGonnaFall && (!hitWallBool || isFallingBool)) {
        walk(kWalkPress);
        forceBackBool = false;
        isWalking = true;
        return;
    }
    // Once it has chosen to walk on over a hole, the ground behind is treated as missing, or it
    // would turn round halfway. The flag is cleared when the way ahead is free again.
    if (forceBackBool) {
        isGonnaFallFromBack = true;
    } else if (!isGonnaFallFromBack) {
        Stop();
        ChangeDirection();
        return;
    }
    // Here there is no ground behind. Without a hole ahead, what blocks it is a wall, and walking
    // on would not help.
    if (!isGonnaFall) {
        Stop();
    } else if (noHurtOnStep) {
        forceBackBool = true;
        walk(kWalkPress);
        isWalking = true;
    } else {
        Stop();
    }
}

void ShooterAI::Stop() {
    halt();
}

void ShooterAI::ChangeDirection() {
    turn();
}

// Turns when `dir` and the scale have the same sign, so `dir` points away from the side it should
// face: 1 makes a shooter with scale 1 turn left and leaves one with scale -1 alone. Zero does
// nothing.
void ShooterAI::FacingDirection(float dir) {
    const float sx = horizontalScale();
    if ((dir > 0 && sx > 0) || (dir < 0 && sx < 0)) {
        Stop();
        ChangeDirection();
    }
}

// Refreshes the hole and wall flags under the default rules. Call it before reading them, as
// Patrol and AdjustingShootingPos do.
void ShooterAI::CheckBordersAndObjects() {
    probe({});
}

void ShooterAI::CheckMoving() {
    setMoving(kMovingSpeed);
}

void ShooterAI::CheckAnimations() {
    setAnimBool("walk", isWalking);
}

void ShooterAI::Death() {
    PlayDeadSound();
    stopForDeath();
}

} // namespace game
