/*
 * Looks for the hero each frame, then either chases him or, once he is lost, searches and goes
 * home. Only after that does it test for death, set sound and light and take the flight step. The
 * two halves share awake, newDestination and timeSeeking: the chase fills them, the search runs
 * them down until the bat sleeps. A sleeping bat with no hero leaves the frame early.
 */
#include "game/enemies/standalone/bat_ai.hpp"

#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"

namespace game {

namespace {
// These distances are measured along x alone, so a hero straight above counts as 0 away and within
// attack range.
constexpr float kLoseInterestDistance = 7;
constexpr float kAttackDistance = 1;
constexpr float kOnSpot = 0.2f;
} // namespace

void BatAI::describe(engine::TypeBuilder<BatAI>& t) {
    describeFlyer(t);
    t.field("setTime", &BatAI::setTime)
        .field("luckyStrike", &BatAI::luckyStrike)
        .field("light2D", &BatAI::light2D)
        .field("AudioSourceFlyingBat", &BatAI::AudioSourceFlyingBat)
        .field("MaxHealth", &BatAI::MaxHealth);
    t.method("CheckPlayer", &BatAI::CheckPlayer);
    t.method("Death", &BatAI::Death);
}

void BatAI::begin() {
    takeFlightParts();
    animator = get<engine::StateAnimator>();
    callRepeating("UpdatePath", 0, kRepathPeriod);
    timeSeeking = setTime;
    speed = static_cast<float>(engine::Random::global().integer(1900, 2000));
    damage_ = get<EnemiesDamage>();
    if (damage_) damage_->SetMaxHealth(MaxHealth);
    if (!light2D) light2D = findInChildren<engine::Light>(true);
    if (light2D) light2D->setEnabled(false);
}

// Called every frame, so the draw only delays the sighting a little while the hero stays in the
// circle. A failed draw does not clear a player already held.
void BatAI::CheckPlayer() {
    if (engine::Object* hero = heroInCircle())
        if (engine::Random::global().integer(0, 100) > 25) player = hero;
}

void BatAI::frame() {
    const float dt = static_cast<float>(world().clock().frameDt());
    CheckPlayer();
    if (player && player->pendingDestroy()) player = nullptr;
    if (target && target->pendingDestroy()) target = nullptr;
    if (!player && !awake) return;

    if (player)
        chase();
    else
        searchAndGoHome(dt);

    if (damage_ && damage_->dead) {
        Death();
        return;
    }
    // The frame in which the bat falls asleep still gets this far, and must: from the next one on,
    // the early return above would leave sound and light running.
    if (!awake) {
        if (AudioSourceFlyingBat) AudioSourceFlyingBat->stop();
        if (light2D) light2D->setEnabled(false);
    } else if (AudioSourceFlyingBat && !AudioSourceFlyingBat->isPlaying()) {
        if (light2D) light2D->setEnabled(true);
        AudioSourceFlyingBat->play();
    }

    fly(dt);
}

void BatAI::chase() {
    target = player;
    awake = true;
    if (animator) animator->setBoolParam("awake", true);
    const engine::Vec2 hero = player->position().xy();
    distanceToPlayer = std::abs(hero.x - object().position().x);
    // luckyStrike is spent whichever way the draw falls. With the bat at x 4 and the hero at x 12
    // the gap is 8, over 7: a draw of 51 or more makes his place the search spot and drops the old
    // path, a lower one keeps the chase going.
    if (distanceToPlayer > kLoseInterestDistance && luckyStrike) {
        if (engine::Random::global().integer(0, 100) >= 51) {
            timeSeeking = setTime;
            lastPlayerSeenPosition = hero;
            newDestination = hero;
            target = nullptr;
            player = nullptr;
            path.reset();
        }
        luckyStrike = false;
    }
    // Also runs in the frame that gives up the hero; the gap is then over 7, so the search starts
    // with the attack off.
    if (animator) animator->setBoolParam("attack", distanceToPlayer < kAttackDistance);
}

void BatAI::searchAndGoHome(float dt) {
    const float x = rb ? rb->position().x : object().position().x;
    // An x of exactly 0 stands for "no spot", the state that falling asleep restores.
    if (lastPlayerSeenPosition.x == 0) {
        // No spot to search (the hero's body was replaced): straight home, and the full rest there.
        lastPlayerSeenPosition = startingPos;
        newDestination = startingPos;
        timeSeeking = setTime;
    }
    // The search runs only while the spot is still the destination: once home is, only the rest there
    // counts, or a search spot at the roost would restart the countdown before the bat could sleep.
    const bool searching = newDestination.x != startingPos.x || newDestination.y != startingPos.y;
    if (searching && std::abs(x - lastPlayerSeenPosition.x) < kOnSpot) {
        timeSeeking -= dt;
        // With setTime 3 the bat spends 3 s at the spot and gets a fresh 3 s for the roost;
        // without the refill it would fall asleep on arrival.
        if (timeSeeking < 0) {
            newDestination = startingPos;
            timeSeeking = setTime;
        }
    }
    if (std::abs(x - startingPos.x) < kOnSpot) {
        timeSeeking -= dt;
        if (timeSeeking < 0) {
            awake = false;
            if (animator) animator->setBoolParam("awake", false);
            lastPlayerSeenPosition = {};
            distanceToPlayer = 0;
        }
    }
}

void BatAI::Death() {
    // A dead bat asks no more paths: its requester goes with its death.
    cancelCalls("UpdatePath");
    setEnabled(false);
}

} // namespace game
