/*
 * Turns physics queries into plain answers about ground, walls and the hero's visibility.
 * CheckRays calls ThrowRays, which settles the facing through RedirectRayCasts before anything is
 * cast, and then reduces the stored hits to flags. frame() casts nothing: it only matches the
 * body's material to the isGround flag left by the last CheckRays. The sight test runs apart from
 * the probes and keeps its own hit, end point and target.
 */
#include "game/enemies/sensors/ray_casts_checkers.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_material.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/sensors/sensor_common.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

void RayCastsCheckers::describe(engine::TypeBuilder<RayCastsCheckers>& t) {
    using R = RayCastsCheckers;
    t.field("groundMask", &R::groundMask)
        .field("wallsMask", &R::wallsMask)
        .field("playerMask", &R::playerMask)
        .field("canSeeLayers", &R::canSeeLayers)
        .field("groundDownCheck", &R::groundDownCheck)
        .field("groundInfoOffSet", &R::groundInfoOffSet)
        .field("wallInfoForward", &R::wallInfoForward)
        .field("startYwallInfo", &R::startYwallInfo)
        .field("floatCheckGround", &R::floatCheckGround)
        .field("physicsMaterial", &R::physicsMaterial);
}

void RayCastsCheckers::begin() {
    dirVectorWall = {1, 0};
    dirVectorPlayerBack = {-1, 0};
    rB = get<engine::Body>();
    previousPosition = object().position().xy();
}

// The material is compared before it is set, so the body is touched only on a change between
// ground and air. In the air it wears none, even if something else gave it one.
void RayCastsCheckers::frame() {
    if (!rB) return;
    if (isGround) {
        if (rB->material() != physicsMaterial) rB->setMaterial(physicsMaterial);
    } else if (rB->material()) {
        rB->setMaterial(nullptr);
    }
}

void RayCastsCheckers::WhereIsFacing(bool _isFacingRight) {
    isFacingRight = _isFacingRight;
}

void RayCastsCheckers::RedirectRayCasts() {
    // A scale from 0 to 1, both included, decides nothing here and leaves the facing given to
    // WhereIsFacing in charge.
    float scaleX = object().localScale().x;
    if (scaleX > 1)
        isFacingRight = true;
    else if (scaleX < 0)
        isFacingRight = false;

    if (isFacingRight) {
        dirVectorWall = {1, 0};
        dirVectorPlayerBack = {-1, 0};
        // The sign is set from the absolute value, not flipped, so repeated calls change nothing:
        // 0.5 or -0.5 from the scene becomes 0.5 facing right and -0.5 facing left.
        groundInfoOffSet = std::abs(groundInfoOffSet);
    } else {
        dirVectorWall = {-1, 0};
        dirVectorPlayerBack = {1, 0};
        groundInfoOffSet = -std::abs(groundInfoOffSet);
    }
}

void RayCastsCheckers::ThrowRays() {
    RedirectRayCasts();
    engine::Physics& physics = engine::physics();
    const engine::Vec2 p = object().position().xy();
    const engine::Vec2 down{0, -1};
    const engine::Vec2 wallFrom{p.x, p.y - startYwallInfo};
    const auto walls = engine::QueryFilter::of(wallsMask);
    const auto ground = engine::QueryFilter::of(groundMask);

    wallInfo = RayHit::of(physics.rayFirst(wallFrom, dirVectorWall, wallInfoForward, walls));
    backWallInfo = RayHit::of(physics.rayFirst(wallFrom, -dirVectorWall, wallInfoForward, walls));
    // The signed offset keeps front and back true to the facing: at x 10, facing left with -0.5,
    // the front ray falls at 9.5 and the back ray at 10.5.
    groundInfoFront = RayHit::of(physics.rayFirst({p.x + groundInfoOffSet, p.y}, down, groundDownCheck, ground));
    groundInfoBack = RayHit::of(physics.rayFirst({p.x - groundInfoOffSet, p.y}, down, groundDownCheck, ground));
    groundInfo = RayHit::of(physics.rayFirst(p, down, floatCheckGround, ground));
}

void RayCastsCheckers::CheckRays() {
    ThrowRays();
    // Harmful ground (spikes, lava) is no ground to stand on; the hero's bombs are never walls.
    isGround = groundInfo && !groundInfo.hitTagged("Hurt");
    isGroundOnFront = groundInfoFront && !groundInfoFront.hitTagged("Hurt");
    isGroundOnBack = groundInfoBack && !groundInfoBack.hitTagged("Hurt");
    // A hit whose object is gone still counts as a wall ahead; behind, the object is required
    // because its name is compared.
    isWall = wallInfo && !wallInfo.hitTagged("Medibomb");
    // Another enemy of the same kind (same object name) behind does not count as a wall.
    isBackWall = backWallInfo && !backWallInfo.hitTagged("Medibomb") && backWallInfo.object &&
                 backWallInfo.object->name() != object().name();
}

engine::Vec2 RayCastsCheckers::SightPoint(PlayerOneScript& hero) {
    // The shipped bodies stand 0.4 above their feet, so this point lies on the chest.
    const engine::Vec3 at = hero.object().position();
    return {at.x, at.y + sightHeight};
}

// Whatever the line meets first on canSeeLayers must carry the PlayerOne tag, so anything else on
// those layers hides the hero, and meeting nothing also means unseen. A failed test still updates
// castDist and endPos but leaves targetPosShoot at the last sighting.
bool RayCastsCheckers::CanSeePlayer() {
    PlayerOneScript* body = hero();
    if (!body) return false;
    const engine::Vec3 at = object().position();
    const engine::Vec3 heroAt = body->object().position();
    castDist = (heroAt - at).length();
    endPos = SightPoint(*body);
    hitSeePlayer = RayHit::of(engine::physics().lineFirst(at.xy(), endPos, engine::QueryFilter::of(canSeeLayers)));
    if (!hitSeePlayer.hitTagged("PlayerOne")) return false;
    // hitTagged has already proved that the object exists, so it can be dereferenced here.
    targetPosShoot = hitSeePlayer.object->position();
    return true;
}

bool RayCastsCheckers::FaceingPlayer() {
    PlayerOneScript* body = hero();
    return body && sensors::facesHero(object(), body->object());
}

PlayerOneScript* RayCastsCheckers::hero() {
    return sensors::currentHero(world(), playerOneScript);
}

} // namespace game
