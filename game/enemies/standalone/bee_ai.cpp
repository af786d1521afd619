/*
 * Finds a hero if none is held, steers by him or back to the starting place, then handles death,
 * sound and flight in that order. A hero once found is kept until his object is being destroyed,
 * and nothing here sets awake back to false. Closeness to him decides the attack, which shows as a
 * changed speed and radius on the child's BeeRotation.
 */
#include "game/enemies/standalone/bee_ai.hpp"

#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/standalone/bee_rotation.hpp"

namespace game {

namespace {
constexpr uint64_t kPaceStream = 0x62656573; // the bees' paces
// Measured along x alone, from the flying centre and not from the circling body.
constexpr float kAttackDistance = 1;
} // namespace

void BeeAI::describe(engine::TypeBuilder<BeeAI>& t) {
    describeFlyer(t);
    t.field("newAngularSpeed", &BeeAI::newAngularSpeed)
        .field("newRotationRadius", &BeeAI::newRotationRadius)
        .field("MaxHealth", &BeeAI::MaxHealth);
    t.method("CheckPlayer", &BeeAI::CheckPlayer);
    t.method("Death", &BeeAI::Death);
}

void BeeAI::begin() {
    takeFlightParts();
    animator = findInChildren<engine::StateAnimator>();
    callRepeating("UpdatePath", 0, kRepathPeriod);
    // Each bee's own pace, from a stream of its own: placing a bee never shifts the map's other draws.
    engine::Random pace(object().id(), kPaceStream);
    speed = static_cast<float>(pace.integer(1900, 2000));
    beeRotation = findInChildren<BeeRotation>();
    // Depends on beeRotation being looked up first: the health is taken from that same object, and
    // the wider search through the children runs only when there is no rotation.
    damage_ = beeRotation ? beeRotation->get<EnemiesDamage>() : findInChildren<EnemiesDamage>();
    if (damage_)
        damage_->SetMaxHealth(MaxHealth);
    else
        engine::log::warning("BeeAI on '" + object().path() + "': no EnemiesDamage on its body");
    // Read before any frame can overwrite them, so the normal orbit can be put back after an
    // attack.
    if (beeRotation) {
        startingAngularSpeed = beeRotation->angularSpeed;
        startingRotationRadius = beeRotation->rotationRadius;
    }
    beeSound = get<engine::SoundSource>();
}

void BeeAI::CheckPlayer() {
    if (engine::Object* hero = heroInCircle()) player = hero;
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
        // Chosen anew each frame, so the orbit changes back at once: 0.8 from the hero gives the
        // new values, 1.2 the starting ones.
        const bool attacking = distanceToPlayer < kAttackDistance;
        if (beeRotation) {
            beeRotation->angularSpeed = attacking ? newAngularSpeed : startingAngularSpeed;
            beeRotation->rotationRadius = attacking ? newRotationRadius : startingRotationRadius;
        }
        if (animator) animator->setBoolParam("attack", attacking);
    } else {
        if (animator) animator->setBoolParam("attack", false);
        // The target was the same hero and has been cleared with him, so the starting place is
        // what remains to fly to.
        newDestination = startingPos;
    }

    if (damage_ && damage_->dead) {
        // Stopped here because Death disables this component, and no later frame would do it.
        if (beeSound) beeSound->stop();
        Death();
        return;
    }
    if (!awake) {
        if (beeSound) beeSound->stop();
    } else if (beeSound && !beeSound->isPlaying()) {
        beeSound->play();
    }

    fly(dt);
}

void BeeAI::Death() {
    cancelCalls("UpdatePath");
    setEnabled(false);
    // The rotation is a separate component on the child; disabling the bee alone would leave the
    // dead body circling.
    if (beeRotation) beeRotation->setEnabled(false);
}

} // namespace game
