/*
 * Runs the frog's hop cycle: each frame not held by a hit looks for the hero, decides on a hop or
 * a turn, then probes for walls and holes. Because the probes come last, a decision uses the wall
 * flags of an earlier frame, and a landing uses the latest hole flags. Jump and collisionBegin
 * form a pair: the first marks the frog as airborne and takes its friction away, the second undoes
 * both.
 */
#include "game/enemies/standalone/red_frog.hpp"

#include <cmath>

#include "engine/anim/state_animator.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/enemies/standalone/frog_hops.hpp"

namespace game {

namespace {
constexpr int kHealth = 200;
}

void RedFrog::describe(engine::TypeBuilder<RedFrog>& t) {
    t.field("jumpForce", &RedFrog::jumpForce)
        .field("jumpTimer", &RedFrog::jumpTimer)
        .field("chaseingTimer", &RedFrog::chaseingTimer)
        .field("timerLeft", &RedFrog::timerLeft)
        .field("stonedTime", &RedFrog::stonedTime)
        .field("radius", &RedFrog::radius)
        .field("playerMask", &RedFrog::playerMask)
        .field("fullFriction", &RedFrog::fullFriction)
        .field("distance", &RedFrog::distance)
        .field("distanceWallChecker", &RedFrog::distanceWallChecker)
        .field("distanceFall", &RedFrog::distanceFall)
        .field("distanceUpwards", &RedFrog::distanceUpwards)
        .field("groundMask", &RedFrog::groundMask)
        .field("spriteRenderer", &RedFrog::spriteRenderer);
}

void RedFrog::begin() {
    // Keeps the placed strength, because Jump overwrites `jumpForce` with the strength of the
    // latest hop. Halving that field instead would shrink each hunting hop further.
    tempJumpForce = jumpForce;
    if (!spriteRenderer) spriteRenderer = get<engine::SpriteView>();
    if (spriteRenderer) spriteRenderer->ownMaterial()->setColor("_Color", {1, 0, 0, 1});
    takeParts(kHealth);
}

void RedFrog::frame() {
    if (!heldByHit()) {
        CheckPlayer();
        FrogBehave();
        CheckWalls();
        ChekFalling();
    }
    endFrame();
}

void RedFrog::CheckPlayer() {
    // The hero is only replaced, not cleared, when the circle is empty, so the frog remembers him
    // after he leaves it; the distance test in FrogBehave ends the hunt.
    if (engine::Object* hero = frog::heroInCircle(object(), radius, playerMask, hitColliders)) player = hero;
    hitColliders.clear();
}

void RedFrog::FrogBehave() {
    if (player) {
        const float dx = player->position().x - object().position().x;
        dist = std::abs(dx);
        // At exactly `chaseDistance` neither test holds and the hunt stays as it was. `direction`
        // keeps its sign from dx: negative means the hero is to the left.
        if (dist > chaseDistance) isChaseingPlayer = false;
        if (dist < chaseDistance) {
            isChaseingPlayer = true;
            direction = dx;
        }
    }
    Behave();
}

void RedFrog::Behave() {
    if (timerLeft < 0) {
        Jump();
        // The pause is picked after the hop, by whether the frog is hunting now.
        timerLeft = isChaseingPlayer ? chaseingTimer : jumpTimer;
    }
    if (body_ && body_->velocity().y < 0 && !isTouching && animator_) animator_->setBoolParam("Fall", true);
    // One turn per hop: `isTouchingWall` blocks further turns until Jump clears it. Without it the
    // frog would flip on every frame spent beside the wall.
    if ((wallLeftBool || wallRightBool) && !isTouchingWall && !isJumping) {
        isTouchingWall = true;
        ChangeFacingDirection();
    }
}

// Sets the facing, strength and flags of one hop. A patrolling frog with scale 3.5 and strength 10
// gets the force (-7, 10); hunting a hero on its right, it takes scale -3.5 and gets (7, 5).
void RedFrog::Jump() {
    engine::Object& self = object();
    const engine::Vec3 s = self.localScale();
    float heading = s.x > 0 ? -1.f : 1.f;
    float force = tempJumpForce;
    // A hunting frog faces the hero before it leaps. With `direction` at zero neither branch runs
    // and it leaps the way it already faces.
    if (isChaseingPlayer) {
        if (direction < 0) {
            self.setLocalScale({huntScale, s.y, s.z});
            heading = -1;
        } else if (direction > 0) {
            self.setLocalScale({-huntScale, s.y, s.z});
            heading = 1;
        }
        force = tempJumpForce * 0.5f;
    }
    jumpForce = force;
    if (animator_) animator_->setBoolParam("JumpUp", true);
    newVelocity = {0, 0};
    newForce = {hopSide * heading, force};
    frog::hop(body_.get(), newForce);
    engine::log::info("'" + self.name() + "' " + (isChaseingPlayer ? "hunts the hero: a half-height hop " : "hops ") +
                      (heading < 0 ? "west" : "east") + " from " + frog::place(self));
    isChangeing = false;
    isTouchingWall = false;
    isJumping = true;
    // The landing friction comes off for the flight; collisionBegin puts it back.
    if (body_) body_->setMaterial(nullptr);
}

void RedFrog::ChangeFacingDirection() {
    const engine::Vec3 s = object().localScale();
    object().setLocalScale({-s.x, s.y, s.z});
}

void RedFrog::CheckWalls() {
    engine::Physics& physics = engine::physics();
    const engine::Vec2 p = object().position().xy();
    const auto ground = engine::QueryFilter::of(groundMask);
    // Each ray starts `distance` to the side of the centre and runs outward for
    // `distanceWallChecker`.
    wallLeftBool = static_cast<bool>(physics.rayFirst({p.x - distance, p.y}, {-1, 0}, distanceWallChecker, ground));
    wallRightBool = static_cast<bool>(physics.rayFirst({p.x + distance, p.y}, {1, 0}, distanceWallChecker, ground));
}

void RedFrog::ChekFalling() {
    engine::Physics& physics = engine::physics();
    const engine::Vec2 p = object().position().xy();
    const auto ground = engine::QueryFilter::of(groundMask);
    // A hole is a downward ray that finds no ground: it starts `distanceFall` to the side and
    // reaches `distanceUpwards` down, despite that name.
    fallingLeftBool = !physics.rayFirst({p.x - distanceFall, p.y}, {0, -1}, distanceUpwards, ground);
    fallingRightBool = !physics.rayFirst({p.x + distanceFall, p.y}, {0, -1}, distanceUpwards, ground);
}

// Any contact counts as a landing, whatever was touched.
void RedFrog::collisionBegin(const engine::Collision&) {
    land();
    isJumping = false;
    if (body_) body_->setMaterial(fullFriction);
    // A hunting frog does not turn back from holes. `isChangeing` stays set until the next Jump,
    // so a second contact in the same landing cannot undo the turn.
    if (isChaseingPlayer || isChangeing) return;
    const float sx = object().localScale().x;
    // A positive scale faces left: turn back from a hole on the side it faces.
    if ((fallingRightBool && sx < 0) || (fallingLeftBool && sx > 0)) {
        isChangeing = true;
        ChangeFacingDirection();
    }
}

} // namespace game
