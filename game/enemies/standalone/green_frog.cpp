#include "game/enemies/standalone/green_frog.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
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
    body_ = get<engine::Body>();
    animator_ = get<engine::StateAnimator>();
    damage_ = get<EnemiesDamage>();
    if (damage_) damage_->SetMaxHealth(kHealth);
}

void GreenFrog::frame() {
    HitPauseBool = damage_ && damage_->hitPauseBool;
    if (!HitPauseBool) {
        FrogBehave();
        CheckPlayer();
    } else if (!stoned) {
        stoned = true;
        nextTimeResumePause = static_cast<float>(world().clock().gameTime()) + stonedTime;
        HurtJump();
    }
    HitPause();
    timerLeft -= static_cast<float>(world().clock().frameDt());
}

void GreenFrog::FrogBehave() {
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
        direction = hero->position().x - object().position().x;
    }
    hitColliders.clear();
}

void GreenFrog::Jump() {
    if (animator_) animator_->setBoolParam("JumpUp", true);
    newVelocity = {0, 0};
    newForce = {0, jumpForce};
    frog::hop(body_.get(), newForce);
    engine::log::info("'" + object().name() + "' hops straight up from " + frog::place(object()));
}

void GreenFrog::HurtJump() {
    if (animator_) animator_->setBoolParam("Stoned", true);
    newVelocity = {0, 0};
    newForce = {direction * frog::hurtLeapSide, frog::hurtLeapUp};
    frog::hurtLeap(body_.get(), direction);
}

void GreenFrog::HitPause() {
    if (!(nextTimeResumePause < static_cast<float>(world().clock().gameTime()))) return;
    stoned = false;
    if (damage_) damage_->hitPauseBool = false;
    if (animator_) animator_->setBoolParam("Stoned", false);
}

void GreenFrog::collisionBegin(const engine::Collision&) {
    if (animator_) {
        animator_->setBoolParam("JumpUp", false);
        animator_->setBoolParam("Fall", false);
    }
    isTouching = true;
}

void GreenFrog::collisionStay(const engine::Collision&) {
    if (!animator_) return;
    animator_->setBoolParam("JumpUp", false);
    animator_->setBoolParam("Fall", false);
}

void GreenFrog::collisionEnd(const engine::Collision&) {
    isTouching = false;
}

} // namespace game
