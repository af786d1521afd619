#pragma once
// The answer to a path request: failed, or world waypoints from the exact start through cell centres to
// the exact end.
#include <vector>

#include "engine/core/vec.hpp"

namespace engine {

struct Path {
    bool failed = true;
    std::vector<Vec3> waypoints; // empty when failed
};

} // namespace engine
