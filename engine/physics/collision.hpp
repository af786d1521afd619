#pragma once
// What a collision hook receives: both colliders, the other side's body and object, where and how they touch.
#include <array>

#include "engine/core/vec.hpp"

namespace engine {

class Collider;
class Body;
class Object;

struct Collision {
    Collider* own = nullptr;
    Collider* other = nullptr;
    // The other collider's body's object, or its own object when it has no body.
    Object* otherObject = nullptr;
    Body* otherBody = nullptr;
    // World contact points, points[0] first; pointCount is 1 or 2 while touching (0 for some ends).
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    // Unit normal from the other toward the recipient: standing on ground gives (0, 1).
    Vec2 normal{};
    // Other's velocity minus the recipient's, taken before the solver resolved the impact.
    Vec2 velocityDelta{};

    Vec2 point() const { return points[0]; }
};

} // namespace engine
