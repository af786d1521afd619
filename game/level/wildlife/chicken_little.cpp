/*
 * Each frame looks for an edge, a wall and the hero, and moves the body only while isRunnig is
 * set. The timers clear the behaviour flags and then choose a new one, while a hero in range
 * overrides that choice every frame. showBehaviour copies the flags to the animator but only ever
 * switches behaviours on, so it relies on RestoreAnims having cleared the old ones. The chicken
 * flag separates hens from chicks: it decides the sounds, the extra timer and whether sitting can
 * be chosen.
 */
#include "game/level/wildlife/chicken_little.hpp"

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
#include "game/level/wildlife/ground_walk.hpp"

namespace game {

namespace {
constexpr double kRestoreFirst = 1, kSwitchFirst = 2, kBehavePeriod = 10;
constexpr double kCheepFirst = 1, kCheepPeriod = 7;
constexpr float kChickVolume = 0.6f;
} // namespace

void ChickenLittle::describe(engine::TypeBuilder<ChickenLittle>& t) {
    t.field("walkDirection", &ChickenLittle::walkDirection)
        .field("moveSpeed", &ChickenLittle::moveSpeed)
        .field("distance", &ChickenLittle::distance)
        .field("distanceUpwards", &ChickenLittle::distanceUpwards)
        .field("groundMask", &ChickenLittle::groundMask)
        .field("playerMask", &ChickenLittle::playerMask)
        .field("detectionRange", &ChickenLittle::detectionRange)
        .field("chicken", &ChickenLittle::chicken)
        .field("chikenSound", &ChickenLittle::chikenSound)
        .field("chicks", &ChickenLittle::chicks);
    t.method("RestoreAnims", &ChickenLittle::RestoreAnims);
    t.method("SwitchBehave", &ChickenLittle::SwitchBehave);
    t.method("PlaySound", &ChickenLittle::PlaySound);
}

void ChickenLittle::begin() {
    rB = get<engine::Body>();
    animator = get<engine::StateAnimator>();
    audioSource = get<engine::SoundSource>();
    callRepeating("RestoreAnims", kRestoreFirst, kBehavePeriod);
    callRepeating("SwitchBehave", kSwitchFirst, kBehavePeriod);
    // Only chicks get this timer, at 1, 8, 15 seconds; a hen is heard just when SwitchBehave runs.
    if (!chicken) callRepeating("PlaySound", kCheepFirst, kCheepPeriod);
}

void ChickenLittle::frame() {
    const engine::Vec2 at = object().position().xy();
    isGonnaFall = wildlife::edgeAhead(at, distance, distanceUpwards, groundMask);
    somethingBlockThePath = wildlife::wallAhead(at, distance, groundMask);
    if (wildlife::heroNear(at, detectionRange, playerMask)) {
        RestoreAnims();
        // The flag outlasts the hero's visit: the bird runs on until the next timed RestoreAnims.
        // It keeps its present walkDirection, whichever side the hero is on.
        isRunnig = true;
        showBehaviour();
    }
    if (isRunnig) Run();
}

void ChickenLittle::Run() {
    if (isGonnaFall || somethingBlockThePath) {
        // No velocity is set in the turning frame; the first step the other way comes in the next
        // one, after a fresh look ahead with the negated distance.
        wildlife::turnRound(object(), walkDirection, distance);
        return;
    }
    if (rB) wildlife::walk(*rB, moveSpeed, walkDirection);
}

void ChickenLittle::SwitchBehave() {
    // PlaySound throws when its list is empty; catching that here lets the new behaviour be chosen
    // all the same.
    try {
        PlaySound();
    } catch (const std::exception& e) {
        engine::log::warning("ChickenLittle: a sound of '" + object().name() + "' failed: " + e.what());
    }
    // Hens draw 0 to 3 and chicks 0 to 2, so case 3, sitting, is out of a chick's reach.
    switch (engine::Random::global().integer(0, chicken ? 4 : 3)) {
    case 1:
        isPecking = true;
        break;
    case 2:
        isRunnig = true;
        break;
    case 3:
        isSitting = true;
        break;
    default:
        isIdle = true;
        break;
    }
    showBehaviour();
}

void ChickenLittle::showBehaviour() {
    if (!animator) return;
    if (isRunnig) animator->setBoolParam("run", true);
    if (isPecking) {
        animator->setTriggerParam("peckT");
        animator->setBoolParam("sit", false);
    }
    if (isIdle) animator->setBoolParam("idle", true);
    if (isSitting) {
        animator->setBoolParam("onlysit", true);
        animator->setBoolParam("sit", true);
    }
}

void ChickenLittle::PlaySound() {
    if (!audioSource) return;
    const std::vector<std::shared_ptr<engine::Clip>>& clips = chicken ? chikenSound : chicks;
    // Has to come before the draw below, which needs at least one clip to pick from.
    if (clips.empty()) throw std::runtime_error(chicken ? "no hen sounds" : "no chick sounds");
    if (!chicken) audioSource->volume = kChickVolume;
    const std::shared_ptr<engine::Clip>& clip =
        clips[static_cast<size_t>(engine::Random::global().index(static_cast<int>(clips.size())))];
    if (clip) audioSource->playOverlay(clip);
}

void ChickenLittle::RestoreAnims() {
    // Cleared even without an animator, because frame moves the body by isRunnig alone.
    isIdle = isPecking = isRunnig = isSitting = false;
    if (!animator) return;
    for (const char* b : {"run", "idle", "sit", "onlysit", "peck"})
        animator->setBoolParam(b, false);
    animator->setIntParam("pecksCount", 0);
}

} // namespace game
