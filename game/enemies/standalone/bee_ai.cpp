#include "game/enemies/standalone/bee_ai.hpp"

#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/nav/path_requester.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/standalone/bee_rotation.hpp"
#include "game/enemies/standalone/flyer_path.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

namespace {
constexpr uint64_t kPaceStream = 0x62656573; // the bees' paces
constexpr double kRepathPeriod = 0.5;
constexpr float kAttackDistance = 1;
constexpr float kFacingSpeed = 0.1f;
} // namespace

void BeeAI::describe(engine::TypeBuilder<BeeAI>& t) {
    t.field("target", &BeeAI::target)
        .field("speed", &BeeAI::speed)
        .field("nextWaypointDistance", &BeeAI::nextWaypointDistance)
        .field("checkPlayerRadius", &BeeAI::checkPlayerRadius)
        .field("playerMask", &BeeAI::playerMask)
        .field("distanceToPlayer", &BeeAI::distanceToPlayer)
        .field("newAngularSpeed", &BeeAI::newAngularSpeed)
        .field("newRotationRadius", &BeeAI::newRotationRadius)
        .field("MaxHealth", &BeeAI::MaxHealth);
    t.method("UpdatePath", &BeeAI::UpdatePath);
    t.method("CheckPlayer", &BeeAI::CheckPlayer);
    t.method("Death", &BeeAI::Death);
}

void BeeAI::begin() {
    seeker = get<engine::PathRequester>();
    rb = get<engine::Body>();
    startingPos = rb ? rb->position() : object().position().xy();
    animator = findInChildren<engine::StateAnimator>();
    callRepeating("UpdatePath", 0, kRepathPeriod);
    // Each bee's own pace, from a stream of its own: placing a bee never shifts the map's other draws.
    engine::Random pace(object().id(), kPaceStream);
    speed = static_cast<float>(pace.integer(1900, 2000));
    beeRotation = findInChildren<BeeRotation>();
    damage_ = beeRotation ? beeRotation->get<EnemiesDamage>() : findInChildren<EnemiesDamage>();
    if (damage_)
        damage_->SetMaxHealth(MaxHealth);
    else
        engine::log::warning("BeeAI on '" + object().path() + "': no EnemiesDamage on its body");
    if (beeRotation) {
        startingAngularSpeed = beeRotation->angularSpeed;
        startingRotationRadius = beeRotation->rotationRadius;
    }
    beeSound = get<engine::SoundSource>();
}

bool BeeAI::seekerDone() const {
    return seeker && !seeker->isDestroyed() && seeker->idle();
}

void BeeAI::UpdatePath() {
    // The death may switch this component off before its own frame sees it: a corpse asks no more paths.
    if (damage_ && damage_->dead) {
        cancelCalls("UpdatePath");
        return;
    }
    if (!rb) return;
    const engine::Vec3 from{rb->position().x, rb->position().y, 0};
    engine::Ref<BeeAI> self(this);
    auto answer = [self](const engine::Path& p) {
        if (self) self->OnPathComplete(p);
    };
    if (seekerDone() && target) seeker->request(from, target->position(), answer);
    if (seekerDone() && !target && awake) seeker->request(from, {newDestination.x, newDestination.y, 0}, answer);
}

void BeeAI::OnPathComplete(const engine::Path& p) {
    if (p.failed) return;
    path = p;
    currentWaypoint = 0;
}

void BeeAI::CheckPlayer() {
    hitSurroundings =
        engine::physics().circleAll(object().position().xy(), checkPlayerRadius, engine::QueryFilter::of(playerMask));
    for (engine::Collider* c : hitSurroundings)
        if (c->object().hasTag("PlayerOne")) {
            player = &c->object();
            break;
        }
}

void BeeAI::frame() {
    const float dt = static_cast<float>(world().clock().frameDt());
    if (player && player->pendingDestroy()) player = nullptr;
    if (target && target->pendingDestroy()) target = nullptr;
    if (!player) {
        CheckPlayer();
        if (!player && !awake) return;
    }

    if (player) {
        target = player;
        awake = true;
        if (animator) animator->setBoolParam("walk", true);
        distanceToPlayer = std::abs(player->position().x - object().position().x);
        const bool attacking = distanceToPlayer < kAttackDistance;
        if (beeRotation) {
            beeRotation->angularSpeed = attacking ? newAngularSpeed : startingAngularSpeed;
            beeRotation->rotationRadius = attacking ? newRotationRadius : startingRotationRadius;
        }
        if (animator) animator->setBoolParam("attack", attacking);
    } else {
        if (animator) animator->setBoolParam("attack", false);
        newDestination = startingPos;
    }

    if (damage_ && damage_->dead) {
        if (beeSound) beeSound->stop();
        Death();
        return;
    }
    if (!awake) {
        if (beeSound) beeSound->stop();
    } else if (beeSound && !beeSound->isPlaying()) {
        beeSound->play();
    }

    if (rb) {
        if (flyer::followPath(*rb, path, currentWaypoint, speed, nextWaypointDistance, dt))
            flyer::faceBy(object(), rb->velocity().x, kFacingSpeed);
    }
}

void BeeAI::Death() {
    cancelCalls("UpdatePath");
    setEnabled(false);
    if (beeRotation) beeRotation->setEnabled(false);
}

void BeeAI::wakeByBomb(engine::Object& other) {
    if (!other.hasTag("Medibomb")) return;
    if (auto hero = world().findFirst<PlayerOneScript>()) player = &hero->object();
}

void BeeAI::collisionBegin(const engine::Collision& collision) {
    if (collision.other) wakeByBomb(collision.other->object());
    if (collision.otherObject) wakeByBomb(*collision.otherObject);
}

void BeeAI::triggerBegin(engine::Collider& other) {
    wakeByBomb(other.object());
}

} // namespace game
