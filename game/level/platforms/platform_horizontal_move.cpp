/*
 * Slides the platform along x each frame and turns it by flipping the sign of direction, leaving
 * speed untouched. Only the start of a contact flips it, so a contact that lasts does not reverse
 * it again every frame.
 */
#include "game/level/platforms/platform_horizontal_move.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"

namespace game {

void PlatformHorizontalMove::describe(engine::TypeBuilder<PlatformHorizontalMove>& t) {
    t.field("direction", &PlatformHorizontalMove::direction).field("speed", &PlatformHorizontalMove::speed);
}

void PlatformHorizontalMove::frame() {
    const float dt = static_cast<float>(world().clock().frameDt());
    engine::Vec3 p = object().position();
    // Speed 3, direction -1 and a frame of 0.02 s give a step of -0.06.
    p.x += speed * static_cast<float>(direction) * dt;
    p.z = 0;
    object().setPosition(p);
}

void PlatformHorizontalMove::triggerBegin(engine::Collider& other) {
    if (other.object().hasTag("Ground")) direction = -direction;
}

void PlatformHorizontalMove::collisionBegin(const engine::Collision& col) {
    if (col.otherObject && (col.otherObject->layer() == 6 || col.otherObject->layer() == 7)) direction = -direction;
}

} // namespace game
