/*
 * Holds the moves and the decision clock that the fighting walkers build on. sight looks along
 * rays and sets or clears `player`; while he is seen, fight picks an action through the subclass's
 * decide and runs act on every call. stepBack, closeIn and patrolOver call probe first, since
 * their choices rest on the ground and wall flags.
 */
#include "game/enemies/standalone/fighter_ai.hpp"

#include <cmath>

#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
// Nearer than this the hero gives no facing of his own.
constexpr float kSameSpot = 0.00001f;
} // namespace

void FighterAI::sight(bool lookBehind) {
    auto& physics = engine::physics();
    const engine::Vec2 at = object().position().xy();
    const float sx = horizontalScale();
    const auto filter = engine::QueryFilter::of(playerMask);
    const engine::Hit ahead = physics.rayFirst(at, {sx, 0}, checkPlayerDistance, filter);
    player = ahead ? ahead.object : nullptr;
    if (lookBehind && physics.rayFirst(at, {-sx, 0}, checkPlayerDistance, filter)) turnRequest();
}

void FighterAI::CheckPlayerChaseing() {
    const engine::Vec2 at = object().position().xy();
    playerChasedBool = static_cast<bool>(engine::physics().rayFirst(
        at, {horizontalScale(), 0}, checkPlayerDistanceChaseing, engine::QueryFilter::of(playerMask)));
}

// Reads `player` without a check, so sight must have found him first. Acting happens on every
// call, deciding only when the timer has passed its limit: with TimeToDoNextThing at 0.5 the
// chosen flags hold for just over half a second.
void FighterAI::fight() {
    distanceToPlayer = std::abs(player->position().x - object().position().x);
    if (TimerDoingSomething > TimeToDoNextThing || firstSight) {
        TimerDoingSomething = 0;
        clearActions();
        decide();
        firstSight = false;
    }
    act();
    TimerDoingSomething += dt();
}

void FighterAI::clearActions() {
    issteppingBack = false;
    isMeleeAttack = false;
    isChaseing = false;
    isStopping = false;
}

void FighterAI::standStill() {
    halt();
}

// `press` is taken from the vertical speed on each call, so repeated calls add up.
void FighterAI::stepBack(float press, bool running) {
    probe(rules);
    if (isGonnaFallFromBack || hitWallBool) {
        standStill();
        return;
    }
    if (rb) rb->setVelocity({-walkDirection * moveSpeedBackwards, rb->velocity().y - press});
    (running ? isRunning : isWalking) = true;
}

void FighterAI::faceAway(float dir) {
    const float sx = horizontalScale();
    // `dir` points from the hero to the enemy. Enemy at x 5 and hero at x 3 on one height give 1;
    // a positive scale then looks away from him, so a turn is asked for.
    if ((dir > 0 && sx > 0) || (dir < 0 && sx < 0)) turnRequest();
}

void FighterAI::closeIn(bool reachRay, bool running) {
    probe(rules);
    if (reachRay) CheckPlayerChaseing();
    if (isGonnaFall || hitWallBool || (reachRay && playerChasedBool)) {
        patrolStep();
        return;
    }
    const engine::Vec2 at = object().position().xy();
    const engine::Vec2 hero = player->position().xy();
    object().setPosition(engine::Vec3(engine::mathf::approach(at, hero, moveSpeedBackwards * dt())));
    const engine::Vec2 away = object().position().xy() - hero;
    const float dir = away.length() < kSameSpot ? 0 : away.normalised().x;
    faceAway(dir);
    (running ? isRunning : isWalking) = true;
}

void FighterAI::patrolOver(float press) {
    // Losing the hero re-arms the first decision, so the next sighting does not wait for the
    // timer.
    firstSight = true;
    probe(rules);
    const bool blocked = isGonnaFall || hitWallBool;
    if (!blocked || isFallingBool) {
        walk(press);
        forceBackBool = false;
        isWalking = true;
        return;
    }
    if (forceBackBool) {
        // Already stepping down: the ground behind is treated as gone, which keeps the enemy from
        // turning back at the edge it is leaving.
        isGonnaFallFromBack = true;
    } else if (!isGonnaFallFromBack) {
        turnRequest();
        return;
    }
    if (!isGonnaFall) {
        standStill();
        return;
    }
    if (noHurtOnStep) {
        // Remembered until the patrol walks freely again or falls.
        forceBackBool = true;
        walk(press);
        isWalking = true;
    } else {
        standStill();
    }
}

void FighterAI::ShortDistancePlayer(int choosen) {
    switch (choosen) {
    case 1:
        issteppingBack = true;
        TimeToDoNextThing = 0.5f;
        break;
    case 2:
        isStopping = true;
        TimeToDoNextThing = 0.1f;
        break;
    default:
        isMeleeAttack = true;
        TimeToDoNextThing = 0.3f;
        break;
    }
}

} // namespace game
