/*
 * Attaches and releases a platform's riders by way of its child list.
 */
#include "game/level/platforms/platform_riders.hpp"

#include "engine/physics/carried_bodies.hpp"

namespace game {

void dropRiders(engine::Object& platform, int ownChildren) {
    // Taking the last child each time spares the platform's own parts, which come first.
    while (platform.numChildren() > ownChildren)
        platform.child(platform.numChildren() - 1)->detach();
}

void carry(engine::Object& rider, engine::Object& carrier) {
    engine::carry(rider, carrier);
}

} // namespace game
