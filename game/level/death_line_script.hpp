#pragma once
// Stand-in for the death line until it lands; the scene manager only finds and counts it.
#include "engine/core/component.hpp"

namespace game {

class DeathLineScript : public engine::Component {};

} // namespace game
