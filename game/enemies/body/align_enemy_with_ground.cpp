/*
 * Casts a ray each frame and adds the rotation that takes the object's up axis onto the hit
 * normal, in one step without smoothing.
 */
#include "game/enemies/body/align_enemy_with_ground.hpp"

#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/physics.hpp"

namespace game {

void AlignEnemyWithGround::frame() {
    engine::Object& self = object();
    const engine::Vec3 up = self.up();
    const auto hit = engine::physics().physics3d().rayFirst(self.position(), -up);
    if (!hit) return;
    self.setRotation(engine::mathf::fromToRotation(up, hit->normal) * self.rotation());
}

} // namespace game
