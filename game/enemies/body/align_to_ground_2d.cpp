/*
 * Measures the slope each frame with a ray cast straight down in world space, then turns the
 * object and freezes the body's rotation if the slope is too steep. The freeze outlasts the slope:
 * gentler ground ends the frame without touching rotation or constraints, and a ray that misses
 * lifts it.
 */
#include "game/enemies/body/align_to_ground_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace game {

void AlignToGround2D::describe(engine::TypeBuilder<AlignToGround2D>& t) {
    t.field("groundLayer", &AlignToGround2D::groundLayer)
        .field("rayLength", &AlignToGround2D::rayLength)
        .field("maxSlopeAngle", &AlignToGround2D::maxSlopeAngle);
}

void AlignToGround2D::begin() {
    rb = get<engine::Body>();
}

void AlignToGround2D::frame() {
    engine::Object& self = object();
    const engine::Hit hit =
        engine::physics().rayFirst(self.position().xy(), {0, -1}, rayLength, engine::QueryFilter::of(groundLayer));
    if (!hit) {
        engine::log::info("No ground detected");
        if (rb) rb->setConstraints(engine::BodyConstraints::None);
        return;
    }
    // The lower bound on the length avoids a division by zero, and the clamp keeps rounding from
    // leaving the domain of acos. A normal of (0.6, 0.8) gives 0.8, about 37 degrees, which is
    // under the default limit of 60.
    const float cosine = std::clamp(hit.normal.y / std::max(hit.normal.length(), 1e-6f), -1.f, 1.f);
    const float angle = std::acos(cosine) * 180.f / 3.14159265f;
    if (angle <= maxSlopeAngle) return;
    const engine::Quat toSlope = engine::mathf::fromToRotation({0, 1, 0}, {hit.normal.x, hit.normal.y, 0});
    const float dt = static_cast<float>(world().clock().frameDt());
    // A frame of 0.02 s turns it by at most 20 degrees.
    self.setRotation(engine::mathf::rotateTowards(self.rotation(), toSlope, dt * kTurnRate));
    if (rb) rb->setConstraints(engine::BodyConstraints::FreezeRotation);
}

} // namespace game
