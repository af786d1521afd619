/*
 * Each frame it moves the stars to an offset from their target, and destroys their object once the
 * target is gone or its rise cycle is no longer risen.
 */
#include "game/enemies/trees/stars_that_follow.hpp"

#include "engine/scene/world.hpp"
#include "game/enemies/trees/skeleton_rise_and_dead.hpp"

namespace game {

void StarsThatFollow::frame() {
    engine::Object* who = whoToFollow.get();
    if (!who) {
        world().destroy(&object());
        return;
    }
    const engine::Vec3 at = who->position();
    // The sign of the target's x scale picks the side: at x 3 a positive scale gives 2.8, any
    // other 3.2.
    object().setPosition({who->localScale().x > 0 ? at.x - kBehind : at.x + kBehind, at.y + kAbove, 0});
    const auto* cycle = who->get<SkeletonRiseAndDead>();
    if (cycle && !cycle->isRised) world().destroy(&object());
}

} // namespace game
