#pragma once
// Stand-in for the floating touch stick until it lands; the hero controller only enables and disables it.
#include "engine/core/component.hpp"

namespace game {

class FloatingJoyStick : public engine::Component {};

} // namespace game
