/*
 * Each frame either obeys the stun or hops and looks for the hero, then lets the base class count
 * time down. The look feeds only `direction`, which the hurt leap uses later.
 */
#include "game/enemies/standalone/green_frog.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "game/enemies/standalone/frog_hops.hpp"

namespace game {

namespace {
constexpr int kHealth = 100;
}

void GreenFrog::describe(engine::TypeBuilder<GreenFrog>& t) {
    t.field("jumpForce", &GreenFrog::jumpForce)
        .field("jumpTimer", &GreenFrog::jumpTimer)
        .field("timerLeft", &GreenFrog::timerLeft)
        .field("stonedTime", &GreenFrog::stonedTime)
        .field("radius", &GreenFrog::radius)
        .field("playerMask", &GreenFrog::playerMask);
}

void GreenFrog::begin() {
    takeParts(kHealth);
}

void GreenFrog::frame() {
    if (!heldByHit()) {
        FrogBehave();
        CheckPlayer();
    }
    // Runs during a stun too, so the hop timer keeps falling and a hop may be due as soon as the
    // rest ends.
    endFrame();
}

void GreenFrog::FrogBehave() {
    // Strictly below zero: from timerLeft 0 the first frame only counts down, and the hop comes on
    // the next.
    if (timerLeft < 0) {
        Jump();
        timerLeft = jumpTimer;
    }
    if (!body_) return;
    if (body_->velocity().y < 0 && !isTouching && animator_) animator_->setBoolParam("Fall", true);
    // Sitting still it cannot be shoved along by the hero or another body.
    if (body_->velocity().x == 0) body_->setConstraints(engine::BodyConstraints::FreezeXRotation);
}

void GreenFrog::CheckPlayer() {
    if (engine::Object* hero = frog::heroInCircle(object(), radius, playerMask, hitColliders)) {
        player = hero;
        // Signed distance, kept after the hero leaves the circle. Hero 2 to the right gives 2, and
        // the leap's side strength becomes 2 × -20 = -40, to the left.
        direction = hero->position().x - object().position().x;
    }
    // Drops the raw collider pointers before any of them can be destroyed.
    hitColliders.clear();
}

void GreenFrog::Jump() {
    if (animator_) animator_->setBoolParam("JumpUp", true);
    newVelocity = {0, 0};
    newForce = {0, jumpForce};
    frog::hop(body_.get(), newForce);
    engine::log::info("'" + object().name() + "' hops straight up from " + frog::place(object()));
}

void GreenFrog::collisionBegin(const engine::Collision&) {
    land();
}

} // namespace game
