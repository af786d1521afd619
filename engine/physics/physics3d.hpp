#pragma once
// The 3D query service. Maps have no 3D colliders, so its world is empty unless a test adds planes;
// queries still run over it.
#include <optional>
#include <vector>

#include "engine/core/vec.hpp"

namespace engine {

struct Hit3D {
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
    int plane = -1;
};

class Physics3D {
public:
    // Nearest hit of a ray against the registered planes.
    std::optional<Hit3D> rayFirst(Vec3 origin, Vec3 direction, float maxDistance = 1e30f) const;
    // An infinite plane through `point` facing `normal`; returns its index.
    int addPlane(Vec3 point, Vec3 normal);
    void clear() { planes_.clear(); }
    size_t planeCount() const { return planes_.size(); }

private:
    struct Plane {
        Vec3 point;
        Vec3 normal;
    };
    std::vector<Plane> planes_;
};

} // namespace engine
