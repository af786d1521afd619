/*
 * Runs the stun the two frogs share. heldByHit starts it and tells the frog whether to skip its
 * hops, and endFrame closes it; `stoned` makes the leap happen once per stun. heldByHit has to
 * come before endFrame in a frame, because HitPause would clear a new hit while the old deadline
 * is still in place.
 */
#include "game/enemies/standalone/frog_ai.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/standalone/frog_hops.hpp"

namespace game {

void FrogAI::takeParts(int health) {
    body_ = get<engine::Body>();
    animator_ = get<engine::StateAnimator>();
    damage_ = get<EnemiesDamage>();
    if (damage_) damage_->SetMaxHealth(health);
}

bool FrogAI::heldByHit() {
    HitPauseBool = damage_ && damage_->hitPauseBool;
    if (HitPauseBool && !stoned) {
        stoned = true;
        // A hit at game time 10 with a stonedTime of 5 sets the deadline to 15.
        nextTimeResumePause = static_cast<float>(world().clock().gameTime()) + stonedTime;
        HurtJump();
    }
    return HitPauseBool;
}

void FrogAI::endFrame() {
    HitPause();
    timerLeft -= static_cast<float>(world().clock().frameDt());
}

void FrogAI::HurtJump() {
    if (animator_) animator_->setBoolParam(stunParam_, true);
    newVelocity = {0, 0};
    newForce = {direction * frog::hurtLeapSide, frog::hurtLeapUp};
    frog::hurtLeap(body_.get(), direction);
}

void FrogAI::HitPause() {
    // Once the deadline has passed, this clearing repeats every frame until a new hit moves the
    // deadline.
    if (!(nextTimeResumePause < static_cast<float>(world().clock().gameTime()))) return;
    stoned = false;
    if (damage_) damage_->hitPauseBool = false;
    if (animator_) animator_->setBoolParam(stunParam_, false);
}

void FrogAI::land() {
    if (animator_) {
        animator_->setBoolParam("JumpUp", false);
        animator_->setBoolParam("Fall", false);
    }
    isTouching = true;
}

void FrogAI::collisionStay(const engine::Collision&) {
    // Lasting contact clears the air animations again, but leaves isTouching to land and
    // collisionEnd.
    if (!animator_) return;
    animator_->setBoolParam("JumpUp", false);
    animator_->setBoolParam("Fall", false);
}

void FrogAI::collisionEnd(const engine::Collision&) {
    isTouching = false;
}

} // namespace game
