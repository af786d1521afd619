/*
 * Drives the slime once per physics step: probe the ground, move, then look for the hero, whose
 * sighting sets the speed for the next step. The flag isFacingRight signs the horizontal probes
 * and the velocity, and Flip changes it together with the rotation, so edges, walls, touches and a
 * hero behind all turn the slime through that one method. A touch also clears canChase, which
 * blinds DetectPlayer until the countdown in physicsStep runs out.
 */
#include "game/enemies/standalone/slime.hpp"

#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/core/random.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace game {

void Slime::describe(engine::TypeBuilder<Slime>& t) {
    t.field("moveSpeed", &Slime::moveSpeed)
        .field("walkSpeed", &Slime::walkSpeed)
        .field("runSpeed", &Slime::runSpeed)
        .field("groundOffsetX", &Slime::groundOffsetX)
        .field("groundCheckDist", &Slime::groundCheckDist)
        .field("groundLayer", &Slime::groundLayer)
        .field("playerDetectionDistance", &Slime::playerDetectionDistance)
        .field("slimeMove", &Slime::slimeMove)
        .field("audioSource", &Slime::audioSource)
        .field("isFacingRight", &Slime::isFacingRight);
    // Dead schedules Destroy by this name, so the two spellings have to match.
    t.method("Dead", &Slime::Dead).method("Destroy", &Slime::Destroy);
}

void Slime::begin() {
    body_ = get<engine::Body>();
    animator_ = get<engine::StateAnimator>();
    if (!audioSource) audioSource = get<engine::SoundSource>();
}

void Slime::physicsStep() {
    if (!canChase) {
        canChaseAgainTimer -= static_cast<float>(world().clock().frameDt());
        if (canChaseAgainTimer <= 0) canChase = true;
    }
    if (dead) return;
    // Move reads thereIsGroundNextStep, so the ground probe has to come first; otherwise it would
    // act on the previous step's answer.
    CheckGrounded();
    Move();
    // Takes effect at the next step.
    moveSpeed = DetectPlayer() ? runSpeed : walkSpeed;
}

void Slime::CheckGrounded() {
    engine::Physics& physics = engine::physics();
    const engine::Vec2 p = object().position().xy();
    const auto ground = engine::QueryFilter::of(groundLayer);
    // The probe starts on the facing side of the centre: at x 10 with an offset of 0.5 it drops
    // from 10.5 facing right and from 9.5 facing left.
    const float probeX = p.x + facing() * groundOffsetX;
    thereIsGroundNextStep = static_cast<bool>(physics.rayFirst({probeX, p.y}, {0, -1}, groundCheckDist, ground));
    isGrounded = static_cast<bool>(physics.rayFirst(p, {0, -1}, groundedDistance, ground));
    if (isGrounded)
        PlayMoveSound();
    else if (animator_)
        animator_->setBoolParam("Walking", false);
}

void Slime::Move() {
    if (!thereIsGroundNextStep) {
        // At an edge only the facing changes; the next step probes the other side before any new
        // velocity is set.
        Flip();
        return;
    }
    if (animator_) animator_->setBoolParam("Walking", true);
    if (body_) body_->setVelocity({moveSpeed * facing(), body_->velocity().y});
    const engine::Vec2 p = object().position().xy();
    if (engine::physics().rayFirst(p, {facing(), 0}, groundCheckDist, engine::QueryFilter::of(groundLayer))) Flip();
}

// Each side's hero hit is weighed against the wall on that side: a wall 3 away hides a hero 4
// away, while with no wall hit noWallDistance, 100, lies far beyond the default reach of 5 and he
// counts as seen. The side ahead is settled first, so a hero hidden there ends the search without
// a look behind.
bool Slime::DetectPlayer() {
    if (!canChase) return false;
    engine::Physics& physics = engine::physics();
    const engine::Vec2 p = object().position().xy();
    const engine::Vec2 ahead{facing(), 0};
    const engine::Vec2 back{-facing(), 0};
    const auto walls = engine::QueryFilter::of(groundLayer);
    const engine::Hit wallF = physics.rayFirst(p, ahead, playerDetectionDistance, walls);
    const engine::Hit wallB = physics.rayFirst(p, back, playerDetectionDistance, walls);
    const float dF = wallF ? std::abs(wallF.point.x - p.x) : noWallDistance;
    const float dB = wallB ? std::abs(wallB.point.x - p.x) : noWallDistance;
    const auto heroes = engine::QueryFilter::of(engine::Layers::mask({"Player"}));
    const engine::Hit heroF = physics.rayFirst(p, ahead, playerDetectionDistance, heroes);
    const engine::Hit heroB = physics.rayFirst(p, back, playerDetectionDistance, heroes);
    if (heroF && heroF.object) {
        if (dF < engine::Vec2::distance(p, heroF.object->position().xy())) return false; // a wall hides him
        player = heroF.object;
        return true;
    }
    if (heroB && heroB.object) {
        if (dB < engine::Vec2::distance(p, heroB.object->position().xy())) return false;
        Flip();
        player = heroB.object;
        return true;
    }
    return false;
}

void Slime::PlayMoveSound() {
    // CheckGrounded calls this on every grounded step, so a clip still playing is left to finish
    // instead of being started over.
    if (!audioSource || audioSource->isPlaying() || slimeMove.empty()) return;
    // One clip needs no draw: the crawl then leaves the run's random sequence alone.
    const size_t pick = slimeMove.size() == 1
                            ? 0
                            : static_cast<size_t>(engine::Random::global().index(static_cast<int>(slimeMove.size())));
    const auto& clip = slimeMove[pick];
    if (!clip) return;
    audioSource->clip = clip;
    audioSource->play();
}

void Slime::Flip() {
    isFacingRight = !isFacingRight;
    object().setRotation(engine::Quat::axisAngle({0, 1, 0}, 180) * object().rotation());
}

void Slime::collisionBegin(const engine::Collision& collision) {
    engine::Object* other = collision.otherObject;
    if (!other && collision.other) other = &collision.other->object();
    if (!other || !other->hasTag("PlayerOne") || dead) return;
    Flip();
    // While this is false DetectPlayer returns at once, so the slime neither turns back to the
    // hero nor runs; another touch starts the 2 s afresh.
    canChase = false;
    canChaseAgainTimer = blindTime;
}

void Slime::Dead() {
    // From here physicsStep returns before it probes or moves and touches are ignored, though the
    // object stays in the world until Destroy.
    dead = true;
    callLater("Destroy", removeDelay);
}

void Slime::Destroy() {
    world().destroy(&object());
}

} // namespace game
