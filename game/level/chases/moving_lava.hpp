#pragma once
// Stand-in for the rising lava until the lava run lands; the health check only recognises it.
#include "engine/core/component.hpp"

namespace game {

class MovingLava : public engine::Component {};

} // namespace game
