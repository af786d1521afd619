/*
 * Each frame checks the ground, then looks for the hero, then walks if isRunnig is set, so the
 * step uses this frame's findings. Two timers drive the behaviour flags: RestoreAnims clears them
 * and SwitchBehave sets one a second later, with the animator's parameters following. The flight
 * is not done here: scare only raises itsTimeToFly on the FlyingBird beside it, which disables
 * this component once it has a path to follow.
 */
#include "game/level/wildlife/bird.hpp"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/level/wildlife/flying_bird.hpp"
#include "game/level/wildlife/ground_walk.hpp"

namespace game {

namespace {
constexpr double kRestoreFirst = 1, kSwitchFirst = 2, kBehavePeriod = 10;
// Seconds between coos, whole numbers drawn in this closed range.
constexpr int kCooMin = 5, kCooMax = 9;
} // namespace

void Bird::describe(engine::TypeBuilder<Bird>& t) {
    // walkDirection and distance should start with the same sign: one steers the step, the other
    // the look ahead, and a turn negates both.
    t.field("walkDirection", &Bird::walkDirection)
        .field("moveSpeed", &Bird::moveSpeed)
        .field("distance", &Bird::distance)
        .field("distanceUpwards", &Bird::distanceUpwards)
        .field("groundMask", &Bird::groundMask)
        .field("playerMask", &Bird::playerMask)
        .field("detectionRange", &Bird::detectionRange)
        .field("pigeon1", &Bird::pigeon1)
        .field("pigeon2", &Bird::pigeon2);
    // begin starts its timers by these names, so a rename has to be made in both places.
    t.method("RestoreAnims", &Bird::RestoreAnims);
    t.method("SwitchBehave", &Bird::SwitchBehave);
}

void Bird::begin() {
    rB = get<engine::Body>();
    animator = get<engine::StateAnimator>();
    fB = get<FlyingBird>();
    audioSource = get<engine::SoundSource>();
    counter = 0;
    // Clearing runs at 1, 11, 21 seconds and choosing at 2, 12, 22: one second of rest, then nine
    // of the chosen behaviour. Swapping the two starts would wipe each choice a second after it
    // was made.
    callRepeating("RestoreAnims", kRestoreFirst, kBehavePeriod);
    callRepeating("SwitchBehave", kSwitchFirst, kBehavePeriod);
}

void Bird::frame() {
    borderCheck();
    heroCheck();
    if (isRunnig) Run();
    if (counter < 0) {
        counter = static_cast<float>(engine::Random::global().integer(kCooMin, kCooMax + 1));
        PlayPigeonSound();
    }
    counter -= static_cast<float>(world().clock().frameDt());
}

void Bird::borderCheck() {
    const engine::Vec2 at = object().position().xy();
    isGonnaFall = wildlife::edgeAhead(at, distance, distanceUpwards, groundMask);
    somethingBlockThePath = wildlife::wallAhead(at, distance, groundMask);
    // Nothing under its feet at all: it was knocked off or its perch went, so it flies.
    if (wildlife::nothingBelow(at, distanceUpwards, groundMask)) scare();
}

void Bird::heroCheck() {
    if (!wildlife::heroNear(object().position().xy(), detectionRange, playerMask)) return;
    // Clears isRunnig before frame tests it, so a bird with the hero near does not walk while it
    // waits for its path.
    RestoreAnims();
    scare();
}

void Bird::scare() {
    if (fB) fB->itsTimeToFly = true;
}

void Bird::Run() {
    if (!rB) return;
    // With walkDirection 1, turnRound makes it -1 and the step below still uses 1; the next frame
    // looks ahead on the new side.
    if (isGonnaFall || somethingBlockThePath) {
        wildlife::turnRound(object(), walkDirection, distance);
        // Still the old way for this frame: the turn shows in the next walk step.
        wildlife::walk(*rB, moveSpeed, -walkDirection);
        return;
    }
    wildlife::walk(*rB, moveSpeed, walkDirection);
}

void Bird::SwitchBehave() {
    // The upper bound is left out: 0, 1 or 2, one chance in three each, with 0 falling to idle.
    switch (engine::Random::global().integer(0, 3)) {
    case 1:
        isPecking = true;
        PlayPigeonSound();
        break;
    case 2:
        PlayPigeonSound();
        isRunnig = true;
        break;
    default:
        isIdle = true;
        break;
    }
    if (!animator) return;
    if (isRunnig) animator->setBoolParam("run", true);
    if (isIdle) animator->setBoolParam("idle", true);
    if (isPecking) animator->setBoolParam("peck", true);
}

void Bird::RestoreAnims() {
    isIdle = isPecking = isRunnig = false;
    if (!animator) return;
    animator->setBoolParam("run", false);
    animator->setBoolParam("idle", false);
    animator->setBoolParam("peck", false);
    animator->setIntParam("pecksCount", 0);
}

void Bird::PlayPigeonSound() {
    if (!audioSource || !audioSource->enabled()) return;
    try {
        const bool first = engine::Random::global().integer(0, 2) == 1;
        const std::shared_ptr<engine::Clip>& coo = first ? pigeon1 : pigeon2;
        // Caught just below, so a missing clip costs a warning and the behaviour change that asked
        // for the coo still goes through.
        if (!coo) throw std::runtime_error(std::string("no ") + (first ? "pigeon1" : "pigeon2") + " clip");
        audioSource->clip = coo;
        audioSource->play();
    } catch (const std::exception& e) {
        engine::log::warning("Bird: a coo of '" + object().name() + "' failed: " + e.what());
    }
}

void Bird::collisionBegin(const engine::Collision& collision) {
    const auto tagged = [](const engine::Object* o) {
        return o && (o->hasTag("Medibomb") || o->hasTag("MovingCrate"));
    };
    if (tagged(collision.otherObject) || (collision.other && tagged(&collision.other->object()))) scare();
}

} // namespace game
