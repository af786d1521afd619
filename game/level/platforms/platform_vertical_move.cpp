/*
 * Moves the platform along its up axis, then clamps its local height and reverses at a limit. The
 * sign of movSpeed is the direction of travel, so a pause through moving keeps it.
 */
#include "game/level/platforms/platform_vertical_move.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void PlatformVerticalMove::describe(engine::TypeBuilder<PlatformVerticalMove>& t) {
    using P = PlatformVerticalMove;
    t.field("movSpeed", &P::movSpeed)
        .field("movRangeMax", &P::movRangeMax)
        .field("movRangeMin", &P::movRangeMin)
        .field("moving", &P::moving);
}

void PlatformVerticalMove::begin() {
    const float y = object().localPosition().y;
    // The ranges are distances from the start: y 4 with 1 down and 3 up runs between 3 and 7.
    // Their sum must not be negative, as std::clamp needs min <= max.
    min = y - movRangeMin;
    max = y + movRangeMax;
}

void PlatformVerticalMove::frame() {
    if (!moving) return;
    const float dt = static_cast<float>(world().clock().frameDt());
    engine::Object& o = object();
    o.setPosition(o.position() + o.up() * (movSpeed * dt));
    engine::Vec3 local = o.localPosition();
    local.y = std::clamp(local.y, min, max);
    local.z = 0;
    o.setLocalPosition(local);
    // The clamp lands exactly on a limit in the frame that crosses it.
    if (local.y == max || local.y == min) movSpeed = -movSpeed;
}

} // namespace game
