#pragma once
// Stand-in for a thrown shuriken or lava ball until it lands;
// the projectile pools only hand it out and take it back.
#include "engine/core/component.hpp"

namespace game {

class Shuriken : public engine::Component {};

} // namespace game
