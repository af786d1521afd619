#include "game/enemies/standalone/bee_rotation.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
// The angle starts over here; not a whole number of turns, so the body then jumps to angle 0.
constexpr float kAngleWrap = 300;
} // namespace

void BeeRotation::describe(engine::TypeBuilder<BeeRotation>& t) {
    t.field("rotationCenter", &BeeRotation::rotationCenter)
        .field("angularSpeed", &BeeRotation::angularSpeed)
        .field("rotationRadius", &BeeRotation::rotationRadius)
        .field("angle", &BeeRotation::angle)
        .field("rotateNow", &BeeRotation::rotateNow);
}

void BeeRotation::frame() {
    if (!rotateNow || !rotationCenter) return;
    const engine::Vec3 centre = rotationCenter->position();
    posX = centre.x + std::cos(angle) * rotationRadius;
    posY = centre.y + std::sin(angle) * rotationRadius;
    object().setPosition({posX, posY, 0});
    angle += static_cast<float>(world().clock().frameDt()) * angularSpeed;
    if (angle >= kAngleWrap) angle = 0;
}

} // namespace game
