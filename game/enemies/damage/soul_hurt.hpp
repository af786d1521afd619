#pragma once
// Marks a night soul: its touch is fatal even in god mode.
#include "engine/core/component.hpp"

namespace game {

class SoulHurt : public engine::Component {};

} // namespace game
