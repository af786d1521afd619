/*
 * Casts a ray down each frame and sets both the object's angle and its body's rotation constraint
 * from the ground normal.
 */
#include "game/level/platforms/object_stabilizer.hpp"

#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics.hpp"

namespace game {

void ObjectStabilizer::describe(engine::TypeBuilder<ObjectStabilizer>& t) {
    t.field("maxSlopeAngle", &ObjectStabilizer::maxSlopeAngle)
        .field("slopeLayerMask", &ObjectStabilizer::slopeLayerMask);
}

void ObjectStabilizer::begin() {
    if (!rb) rb = get<engine::Body>();
}

void ObjectStabilizer::frame() {
    const engine::Vec3 p = object().position();
    const engine::Hit hit =
        engine::physics().rayFirst({p.x, p.y}, {0, -1}, kRayLength, engine::QueryFilter::of(slopeLayerMask));
    // With no ground within reach, the last angle and constraint stay in force.
    if (!hit) return;
    const float slope = engine::mathf::angle(hit.normal, engine::Vec2{0, 1});
    if (slope <= maxSlopeAngle) {
        // Flat ground gives 0; ground rising to the right at 30 degrees has a normal leaning left
        // and gives 30.
        object().setEulerZ(engine::mathf::atan2Deg(-hit.normal.x, hit.normal.y));
        if (rb) rb->setConstraints(engine::BodyConstraints::FreezeRotation);
    } else if (rb) {
        rb->setConstraints(engine::BodyConstraints::None);
    }
}

} // namespace game
