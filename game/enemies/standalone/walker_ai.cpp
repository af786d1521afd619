/*
 * Supplies the steps from which derived walkers build their own cycle: takeParts fetches the
 * components, probe turns raycasts into flags, and walk, halt and turn act on the body.
 * walkDirection, the horizontal scale and the four signed offsets describe one facing and have to
 * agree; CheckDirection brings them in line with the scale, and turn reverses them together.
 */
#include "game/enemies/standalone/walker_ai.hpp"

#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

void WalkerAI::takeParts() {
    rb = get<engine::Body>();
    anim = get<engine::StateAnimator>();
    eDamage = get<EnemiesDamage>();
    // MaxHealth has to hold its final value by now, since this is where it is handed over.
    if (eDamage) eDamage->SetMaxHealth(MaxHealth);
    audioSource = get<engine::SoundSource>();
}

// The sign of distanceBackwards alone tells which way the offsets point. With scale -1 and
// distanceBackwards 0.5 the signs differ, so all four offsets are negated; a second call finds -1
// and -0.5 in agreement and returns. A scale other than exactly 1 counts as facing left.
void WalkerAI::CheckDirection() {
    walkDirection = object().localScale().x == 1 ? 1.0f : -1.0f;
    const bool disagrees = (walkDirection > 0 && distanceBackwards < 0) || (walkDirection < 0 && distanceBackwards > 0);
    if (!disagrees) return;
    distance = -distance;
    distanceBackwards = -distanceBackwards;
    distanceNextStep = -distanceNextStep;
    dCheckObjects = -dCheckObjects;
}

void WalkerAI::turn() {
    walkDirection = -walkDirection;
    distance = -distance;
    distanceBackwards = -distanceBackwards;
    distanceNextStep = -distanceNextStep;
    dCheckObjects = -dCheckObjects;
    object().setLocalScale({walkDirection, 1, 0});
}

void WalkerAI::probe(ProbeRules rules) {
    auto& physics = engine::physics();
    const engine::Vec2 at = object().position().xy();
    const engine::Vec2 down{0, -1};
    const auto ground = engine::QueryFilter::of(groundMask);
    // Signed offsets keep front and back right for both facings: at x 4 with offsets 1 and 0.5 the
    // rays drop from 5 and 3.5, and after turn, with -1 and -0.5, from 3 and 4.5.
    isGonnaFall = !physics.rayFirst({at.x + distance, at.y}, down, distanceUpwards, ground);
    isGonnaFallFromBack = !physics.rayFirst({at.x - distanceBackwards, at.y}, down, distanceUpwards, ground);
    isFallingBool = !physics.rayFirst(at, down, distanceUpwards, ground);

    const engine::Vec2 side{dCheckObjects >= 0 ? 1.0f : -1.0f, 0};
    const engine::Hit wall = physics.rayFirst(at, side, std::abs(dCheckObjects), engine::QueryFilter::of(StuckMask));
    // A trigger hit under triggerWallKeeps matches neither branch, so the flag keeps the answer of
    // the earlier probe.
    if (!wall)
        hitWallBool = false;
    else if (!wall.isTrigger || !rules.triggerWallKeeps)
        hitWallBool = true;

    const engine::Hit step = physics.rayFirst({at.x + distanceNextStep, at.y}, down, distanceNextUpwards, ground);
    if (step)
        noHurtOnStep = !step.object->hasTag("Hurt");
    else if (rules.nextStepMissClears)
        noHurtOnStep = false;
}

void WalkerAI::walk(float press) {
    if (!rb) return;
    rb->setVelocity({moveSpeed * walkDirection, rb->velocity().y - press});
}

void WalkerAI::halt() {
    if (rb) rb->setVelocity({0, 0});
    isWalking = false;
}

void WalkerAI::setMoving(float threshold) {
    isWalking = rb && rb->speed() > threshold;
}

float WalkerAI::horizontalScale() const {
    return object().localScale().x;
}

engine::Vec2 WalkerAI::bodyPosition() const {
    return object().position().xy();
}

float WalkerAI::dt() const {
    return static_cast<float>(world().clock().frameDt());
}

void WalkerAI::playClip(const std::shared_ptr<engine::Clip>& clip) {
    if (!audioSource || !clip) return;
    audioSource->clip = clip;
    audioSource->play();
}

void WalkerAI::playAny(const std::vector<std::shared_ptr<engine::Clip>>& clips) {
    if (clips.empty()) return;
    playClip(clips[engine::Random::global().index(static_cast<int>(clips.size()))]);
}

void WalkerAI::PlayDeadSound() {
    playClip(engine::Random::global().integer(0, 2) == 0 ? deadSound1 : deadSound2);
}

void WalkerAI::setAnimBool(const char* name, bool value) {
    if (anim) anim->setBoolParam(name, value);
}

void WalkerAI::setAnimTrigger(const char* name) {
    if (anim) anim->setTriggerParam(name);
}

void WalkerAI::RestoreAnims() {
    setAnimBool("walk", false);
    setAnimBool("run", false);
}

// The caller's reference is updated in place, so the world search runs only when the kept body is
// missing or about to be destroyed; the result is null when no hero is found.
engine::Object* WalkerAI::heroBody(engine::Ref<engine::Object>& kept) {
    if (kept && !kept->pendingDestroy()) return kept.get();
    kept = nullptr;
    if (auto hero = world().findFirst<PlayerOneScript>()) kept = &hero->object();
    return kept.get();
}

void WalkerAI::stopForDeath() {
    RestoreAnims();
    if (engine::Object* weapon = object().findChild("HurtWeapon")) weapon->setOwnActive(false);
    setEnabled(false);
    if (rb) rb->setMaterial(nullptr);
}

} // namespace game
