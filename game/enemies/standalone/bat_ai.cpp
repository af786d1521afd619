#include "game/enemies/standalone/bat_ai.hpp"

#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/nav/path_requester.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/light.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/standalone/flyer_path.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

namespace {
constexpr double kRepathPeriod = 0.5;
constexpr float kLoseInterestDistance = 7;
constexpr float kAttackDistance = 1;
constexpr float kOnSpot = 0.2f;
constexpr float kFacingSpeed = 0.1f;
} // namespace

void BatAI::describe(engine::TypeBuilder<BatAI>& t) {
    t.field("target", &BatAI::target)
        .field("speed", &BatAI::speed)
        .field("nextWaypointDistance", &BatAI::nextWaypointDistance)
        .field("checkPlayerRadius", &BatAI::checkPlayerRadius)
        .field("playerMask", &BatAI::playerMask)
        .field("distanceToPlayer", &BatAI::distanceToPlayer)
        .field("setTime", &BatAI::setTime)
        .field("luckyStrike", &BatAI::luckyStrike)
        .field("light2D", &BatAI::light2D)
        .field("AudioSourceFlyingBat", &BatAI::AudioSourceFlyingBat)
        .field("MaxHealth", &BatAI::MaxHealth);
    t.method("UpdatePath", &BatAI::UpdatePath);
    t.method("CheckPlayer", &BatAI::CheckPlayer);
    t.method("Death", &BatAI::Death);
}

void BatAI::begin() {
    seeker = get<engine::PathRequester>();
    rb = get<engine::Body>();
    startingPos = rb ? rb->position() : object().position().xy();
    animator = get<engine::StateAnimator>();
    callRepeating("UpdatePath", 0, kRepathPeriod);
    timeSeeking = setTime;
    speed = static_cast<float>(engine::Random::global().integer(1900, 2000));
    damage_ = get<EnemiesDamage>();
    if (damage_) damage_->SetMaxHealth(MaxHealth);
    if (!light2D) light2D = findInChildren<engine::Light>(true);
    if (light2D) light2D->setEnabled(false);
}

bool BatAI::seekerDone() const {
    return seeker && !seeker->isDestroyed() && seeker->idle();
}

void BatAI::UpdatePath() {
    // The death may switch this component off before its own frame sees it: a corpse asks no more paths.
    if (damage_ && damage_->dead) {
        cancelCalls("UpdatePath");
        return;
    }
    if (!rb) return;
    const engine::Vec3 from{rb->position().x, rb->position().y, 0};
    engine::Ref<BatAI> self(this);
    auto answer = [self](const engine::Path& p) {
        if (self) self->OnPathComplete(p);
    };
    if (seekerDone() && target) seeker->request(from, target->position(), answer);
    if (seekerDone() && !target && awake) seeker->request(from, {newDestination.x, newDestination.y, 0}, answer);
}

void BatAI::OnPathComplete(const engine::Path& p) {
    if (p.failed) return;
    path = p;
    currentWaypoint = 0;
}

void BatAI::CheckPlayer() {
    hitSurroundings =
        engine::physics().circleAll(object().position().xy(), checkPlayerRadius, engine::QueryFilter::of(playerMask));
    for (engine::Collider* c : hitSurroundings) {
        if (!c->object().hasTag("PlayerOne")) continue;
        if (engine::Random::global().integer(0, 100) > 25) player = &c->object();
        break;
    }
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
    if (!awake) {
        if (AudioSourceFlyingBat) AudioSourceFlyingBat->stop();
        if (light2D) light2D->setEnabled(false);
    } else if (AudioSourceFlyingBat && !AudioSourceFlyingBat->isPlaying()) {
        if (light2D) light2D->setEnabled(true);
        AudioSourceFlyingBat->play();
    }

    if (rb) {
        if (flyer::followPath(*rb, path, currentWaypoint, speed, nextWaypointDistance, dt))
            flyer::faceBy(object(), rb->velocity().x, kFacingSpeed);
    }
}

void BatAI::chase() {
    target = player;
    awake = true;
    if (animator) animator->setBoolParam("awake", true);
    const engine::Vec2 hero = player->position().xy();
    distanceToPlayer = std::abs(hero.x - object().position().x);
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
    if (animator) animator->setBoolParam("attack", distanceToPlayer < kAttackDistance);
}

void BatAI::searchAndGoHome(float dt) {
    const float x = rb ? rb->position().x : object().position().x;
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

void BatAI::wakeByBomb(engine::Object& other) {
    if (!other.hasTag("Medibomb")) return;
    if (auto hero = world().findFirst<PlayerOneScript>()) player = &hero->object();
}

void BatAI::collisionBegin(const engine::Collision& collision) {
    if (collision.other) wakeByBomb(collision.other->object());
    if (collision.otherObject) wakeByBomb(*collision.otherObject);
}

void BatAI::triggerBegin(engine::Collider& other) {
    wakeByBomb(other.object());
}

} // namespace game
