#pragma once
// Stand-in for a rolling rock (the pools hand out its small variant) until it lands;
// the projectile pools only hand it out and take it back.
#include "engine/core/component.hpp"

namespace game {

class GiantRock : public engine::Component {};

} // namespace game
