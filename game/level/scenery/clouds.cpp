/*
 * Moves a cloud left each frame, holds it at z 0 and destroys it past kGoneX.
 */
#include "game/level/scenery/clouds.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"

namespace game {

void Clouds::begin() {
    // The upper bound is left out, so the speed is 1 or 2.
    rndSpeed = static_cast<float>(engine::Random::global().integer(1, 3));
}

void Clouds::frame() {
    engine::Vec3 p = object().position();
    p.x -= rndSpeed * static_cast<float>(world().clock().frameDt());
    p.z = 0;
    object().setPosition(p);
    if (p.x < kGoneX) world().destroy(&object());
}

} // namespace game
