/*
 * Answers the walkers' questions with rays and a circle query, and changes only what the caller
 * passes in. The sign of the look-ahead distance carries the facing, so it has to be turned
 * together with the walk direction.
 */
#include "game/level/wildlife/ground_walk.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics.hpp"

namespace game::wildlife {

namespace {
// A small extra pull down while walking, so the walker keeps to the ground over bumps.
constexpr float kGroundPress = 0.1f;

bool rayHits(engine::Vec2 from, engine::Vec2 dir, float length, engine::LayerMask mask) {
    // A length of 0 hits nothing, so a `down` left at 0 reads as an edge and as no ground at all.
    if (length <= 0) return false;
    return engine::physics().rayFirst(from, dir, length, engine::QueryFilter::of(mask)).collider != nullptr;
}
} // namespace

bool edgeAhead(engine::Vec2 at, float ahead, float down, engine::LayerMask groundMask) {
    // From x 3 with `ahead` -0.5, the ray drops from 2.5.
    return !rayHits({at.x + ahead, at.y}, {0, -1}, down, groundMask);
}

bool wallAhead(engine::Vec2 at, float ahead, engine::LayerMask groundMask) {
    return rayHits(at, {ahead < 0 ? -1.0f : 1.0f, 0}, std::fabs(ahead), groundMask);
}

bool nothingBelow(engine::Vec2 at, float down, engine::LayerMask groundMask) {
    return !rayHits(at, {0, -1}, down, groundMask);
}

bool heroNear(engine::Vec2 at, float range, engine::LayerMask playerMask) {
    return range > 0 && engine::physics().circleAny(at, range, engine::QueryFilter::of(playerMask));
}

void turnRound(engine::Object& walker, float& walkDirection, float& distance) {
    walkDirection = -walkDirection;
    distance = -distance;
    const engine::Vec3 s = walker.localScale();
    // Only x keeps its size; y and z become 1.
    walker.setLocalScale({-s.x, 1, 1});
}

void walk(engine::Body& body, float moveSpeed, float walkDirection) {
    body.setVelocity({moveSpeed * walkDirection, body.velocity().y - kGroundPress});
}

} // namespace game::wildlife
