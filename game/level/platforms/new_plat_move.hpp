#pragma once
// Stand-in for a pooled moving platform until it lands;
// the projectile pools only hand it out and take it back.
#include "engine/core/component.hpp"

namespace game {

class NewPlatMove : public engine::Component {};

} // namespace game
