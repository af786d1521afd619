#pragma once
// Stand-in for the exploding rock group of a trolley ride until it lands; a respawn only finds it and
// removes it.
#include "engine/core/component.hpp"

namespace game {

class RockExplode : public engine::Component {};

} // namespace game
