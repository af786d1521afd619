#include "game/level/platforms/platform_riders.hpp"

namespace game {

void dropRiders(engine::Object& platform, int ownChildren) {
    while (platform.numChildren() > ownChildren)
        platform.child(platform.numChildren() - 1)->detach();
}

void carry(engine::Object& rider, engine::Object& carrier) {
    // A carrier never takes its own ancestor (that would make a loop in the hierarchy).
    if (rider.parent() == &carrier || &rider == &carrier || carrier.isDescendantOf(rider)) return;
    rider.attachTo(&carrier, true);
}

} // namespace game
