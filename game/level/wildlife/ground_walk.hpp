#pragma once
// What the walking birds (pigeons, hens and chicks) share: the look ahead for an edge or a wall, the look
// for the hero, and the walk step, on the object's body. Plain functions over the caller's own fields.
#include "engine/core/type_registry.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Body;
class Object;
} // namespace engine

namespace game::wildlife {

// Nothing of `groundMask` within `down` below the point `ahead` in front of `at`.
bool edgeAhead(engine::Vec2 at, float ahead, float down, engine::LayerMask groundMask);
// Something of `groundMask` along the x axis from `at`, `ahead` long (its sign is the direction).
bool wallAhead(engine::Vec2 at, float ahead, engine::LayerMask groundMask);
// Nothing of `groundMask` within `down` straight below `at`.
bool nothingBelow(engine::Vec2 at, float down, engine::LayerMask groundMask);
// A collider of `playerMask` within `range` of `at`.
bool heroNear(engine::Vec2 at, float range, engine::LayerMask playerMask);
// Turns the walker round: direction, look-ahead and facing negated.
void turnRound(engine::Object& walker, float& walkDirection, float& distance);
// The walking velocity along `walkDirection`, pressing a little down to keep to slopes.
void walk(engine::Body& body, float moveSpeed, float walkDirection);

} // namespace game::wildlife
