/*
 * Stores infinite planes and finds the nearest one a ray meets by testing them in turn.
 */
#include "engine/physics/physics3d.hpp"

#include <cmath>

namespace engine {

std::optional<Hit3D> Physics3D::rayFirst(Vec3 origin, Vec3 direction, float maxDistance) const {
    Vec3 d = direction.normalised();
    if (d.sqrLength() == 0) return std::nullopt;
    std::optional<Hit3D> best;
    for (size_t i = 0; i < planes_.size(); ++i) {
        const Plane& p = planes_[i];
        float denom = Vec3::dot(p.normal, d);
        // A ray parallel to the plane would divide by almost zero, so it counts as a miss.
        if (std::abs(denom) < 1e-8f) continue;
        float t = Vec3::dot(p.normal, p.point - origin) / denom;
        if (t < 0 || t > maxDistance) continue;
        // At equal distances the plane added first stays.
        if (best && best->distance <= t) continue;
        // The reported normal is flipped where needed to face against the ray.
        best = Hit3D{origin + d * t, denom < 0 ? p.normal : -p.normal, t, static_cast<int>(i)};
    }
    return best;
}

int Physics3D::addPlane(Vec3 point, Vec3 normal) {
    planes_.push_back({point, normal.normalised()});
    return static_cast<int>(planes_.size()) - 1;
}

} // namespace engine
