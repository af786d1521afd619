#pragma once
// Riders of a platform: whatever a carrier or the hero's body put under the platform after its own parts.
// Letting them go keeps where they stand, so nothing vanishes into a pool or freezes with the platform.
#include "engine/core/object.hpp"

namespace game {

// Detaches every child of `platform` from index `ownChildren` on, keeping their world placement.
void dropRiders(engine::Object& platform, int ownChildren);

// Puts `rider` under `carrier`, keeping its world placement, as a carried rider: it is let go before the
// carrier is deactivated or destroyed.
void carry(engine::Object& rider, engine::Object& carrier);

} // namespace game
