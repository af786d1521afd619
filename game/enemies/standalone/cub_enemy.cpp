/*
 * Drives a cube in fixed physics steps: look for the hero, choose face, colour and roll from his
 * horizontal distance, then probe the surroundings with rays. The wall and hole flags found at the
 * end of one step decide the rolls of the next, while the slope push uses the direction just
 * computed. Rolls and stuns run as routines beside the steps and report through isMoving and
 * touched, which hold back new rolls.
 */
#include "game/enemies/standalone/cub_enemy.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"

namespace game {

namespace {
constexpr int kHealth = 3000;
constexpr engine::Color kAngry{1, 0, 0, 1};
constexpr engine::Color kStunned{1, 1, 1, 1};
// The push up and sideways that helps the cube over a slope, and its spin there (degrees a second).
constexpr float kSlopeLift = 2;
constexpr float kSlopePush = 1;
constexpr float kSlopeSpin = 300;
} // namespace

void CubEnemy::describe(engine::TypeBuilder<CubEnemy>& t) {
    t.field("radius", &CubEnemy::radius)
        .field("playerMask", &CubEnemy::playerMask)
        .field("faces", &CubEnemy::faces)
        .field("spriteRenderer", &CubEnemy::spriteRenderer)
        .field("_rollSpeed", &CubEnemy::_rollSpeed)
        .field("groundMask", &CubEnemy::groundMask)
        .field("slopeMask", &CubEnemy::slopeMask)
        .field("distance", &CubEnemy::distance)
        .field("distanceUpwards", &CubEnemy::distanceUpwards)
        .field("distanceWallChecker", &CubEnemy::distanceWallChecker);
}

void CubEnemy::onEnable() {
    // A roll cut short by a deactivation never ends on its own: the cube would never roll again.
    isMoving = false;
}

void CubEnemy::begin() {
    if (!spriteRenderer) spriteRenderer = get<engine::SpriteView>();
    // Must be read before the first call of show, which overwrites the same colour; the calm faces
    // go back to this value.
    if (spriteRenderer) defaultColor = spriteRenderer->ownMaterial()->getColor("_Color", defaultColor);
    body_ = get<engine::Body>();
    if (auto* damage = get<EnemiesDamage>()) damage->SetMaxHealth(kHealth);
}

void CubEnemy::physicsStep() {
    CheckPlayer();
    if (player) CuBehave();
    // After the behaviour: a roll decides on the probes of the step before.
    CheckWalls();
    ChekFalling();
    CheckSlopes();
}

// Finding nobody leaves player as it was: once seen, the hero is followed by distance alone, even
// outside the radius.
void CubEnemy::CheckPlayer() {
    hitColliders = engine::physics().circleAll(object().position().xy(), radius, engine::QueryFilter::of(playerMask));
    for (engine::Collider* c : hitColliders) {
        if (!c->object().hasTag("PlayerOne")) continue;
        player = &c->object();
        break;
    }
    hitColliders.clear();
}

void CubEnemy::show(int face, engine::Color colour) {
    if (!spriteRenderer) return;
    // An index outside the list keeps the current sprite, but the colour below is still set.
    if (face >= 0 && face < static_cast<int>(faces.size())) spriteRenderer->sprite = faces[static_cast<size_t>(face)];
    spriteRenderer->ownMaterial()->setColor("_Color", colour);
}

void CubEnemy::CuBehave() {
    const float dx = player->position().x - object().position().x;
    dist = std::abs(dx);
    // While touched is set neither line runs, so the dazed face put up by the collision stays
    // until the stun ends.
    if (!touched && dist > watchDistance) show(0, defaultColor);
    if (!touched && dist < watchDistance) show(2, defaultColor);
    if (dist < angerDistance) {
        // Updated during a stun too, because CheckSlopes goes on reading it.
        direction = dx;
        if (!touched) {
            // The tag is not taken off again in this class. The red is: once the hero is farther
            // than 2, the next step without a stun brings back the default colour.
            object().setTag("Hurt");
            show(2, kAngry);
            // A new quarter turn waits for the last to end; otherwise two rolls would turn the
            // cube about different edges at once. A gap of exactly 0 starts none.
            if (!isMoving) {
                if (direction > 0 && !fallingRightBool && !wallRightBool) Assemble({1, 0, 0});
                if (direction < 0 && !fallingLeftBool && !wallLeftBool) Assemble({-1, 0, 0});
            }
        }
    }
}

// Each ray starts `distance` out from the centre and runs outward from there, so a wall is noticed
// at up to distance + distanceWallChecker from the centre.
void CubEnemy::CheckWalls() {
    engine::Physics& physics = engine::physics();
    const engine::Vec2 p = object().position().xy();
    const auto ground = engine::QueryFilter::of(groundMask);
    wallLeftBool = static_cast<bool>(physics.rayFirst({p.x - distance, p.y}, {-1, 0}, distanceWallChecker, ground));
    wallRightBool = static_cast<bool>(physics.rayFirst({p.x + distance, p.y}, {1, 0}, distanceWallChecker, ground));
}

// Looks straight down from a point `distance` to each side; no ground within distanceUpwards means
// a hole there, and CuBehave refuses to roll that way.
void CubEnemy::ChekFalling() {
    engine::Physics& physics = engine::physics();
    const engine::Vec2 p = object().position().xy();
    const auto ground = engine::QueryFilter::of(groundMask);
    fallingLeftBool = !physics.rayFirst({p.x - distance, p.y}, {0, -1}, distanceUpwards, ground);
    fallingRightBool = !physics.rayFirst({p.x + distance, p.y}, {0, -1}, distanceUpwards, ground);
}

void CubEnemy::CheckSlopes() {
    // dist is 0 until a hero has been seen, so it would pass the range test by itself; the player
    // test keeps a sleeping cube out.
    if (!(dist < angerDistance) || !player || !body_) return;
    engine::Physics& physics = engine::physics();
    const engine::Vec2 p = object().position().xy();
    const auto slopes = engine::QueryFilter::of(slopeMask);
    // Only the slope on the hero's side counts. To the right the two forces add up to (1, 2) and
    // the spin is negative, which is clockwise; the left side mirrors both.
    if (physics.rayFirst({p.x + distance, p.y}, {0, -1}, distanceUpwards, slopes) && direction > 0) {
        body_->applyForce({0, kSlopeLift});
        body_->applyForce({kSlopePush, 0});
        body_->setAngularVelocity(-kSlopeSpin);
    }
    if (physics.rayFirst({p.x - distance, p.y}, {0, -1}, distanceUpwards, slopes) && direction < 0) {
        body_->applyForce({0, kSlopeLift});
        body_->applyForce({-kSlopePush, 0});
        body_->setAngularVelocity(kSlopeSpin);
    }
}

// Picks the edge and axis for a cube one unit wide. At (4, 3) rolling right, the anchor is (4.5,
// 2.5) and the axis (0, 0, -1); rolling left gives (3.5, 2.5) and (0, 0, 1), so the same positive
// angle tips it the other way.
void CubEnemy::Assemble(engine::Vec3 dir) {
    // The bottom edge on the side of the roll.
    const engine::Vec3 anchor = object().position() + (dir + engine::Vec3{0, -1, 0}) * 0.5f;
    const engine::Vec3 axis = engine::Vec3::cross({0, 1, 0}, dir);
    startRoutine(Roll(anchor, axis));
}

engine::Routine CubEnemy::Roll(engine::Vec3 anchor, engine::Vec3 axis) {
    isMoving = true;
    // At the default 5 this makes 18 steps of 5 degrees, 90 in all, over about 0.18 s. _rollSpeed
    // must be above 0 and divide 90 to land flat: 7 would take 13 steps and end at 91. A touch
    // does not interrupt the turn.
    for (int i = 0; static_cast<float>(i) < 90 / _rollSpeed; ++i) {
        object().orbit(anchor, axis, _rollSpeed);
        co_await engine::waitGame(rollStepTime);
    }
    isMoving = false;
}

engine::Routine CubEnemy::Sleep() {
    co_await engine::waitGame(stunTime);
    touched = false;
}

void CubEnemy::collisionBegin(const engine::Collision& collision) {
    engine::Object* other = collision.otherObject;
    // Falls back to the collider's own object when the collision names none.
    if (!other && collision.other) other = &collision.other->object();
    if (!other || !other->hasTag("PlayerOne")) return;
    touched = true;
    show(1, kStunned);
    startRoutine(Sleep());
}

} // namespace game
