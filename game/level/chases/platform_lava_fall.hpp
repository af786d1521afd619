#pragma once
// Stand-in for a falling lava platform until it lands;
// the projectile pools only hand it out and take it back.
#include "engine/core/component.hpp"

namespace game {

class PlatformLavaFall : public engine::Component {};

} // namespace game
