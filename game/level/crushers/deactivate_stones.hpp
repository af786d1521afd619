#pragma once
// Marks the zone where fallen stones settle into ground (see Stones).
#include "engine/core/component.hpp"

namespace game {

class DeactivateStones : public engine::Component {};

} // namespace game
