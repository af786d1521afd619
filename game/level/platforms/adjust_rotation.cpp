/*
 * Each frame casts a ray along the object's own down direction and tilts the object onto the
 * normal it hits; without a hit the rotation stays.
 */
#include "game/level/platforms/adjust_rotation.hpp"

#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics.hpp"

namespace game {

void AdjustRotation::frame() {
    const engine::Vec3 up = object().up();
    const auto hit = engine::physics().physics3d().rayFirst(object().position(), up * -1.0f);
    if (!hit) return;
    object().setRotation(engine::mathf::fromToRotation(up, hit->normal) * object().rotation());
}

} // namespace game
