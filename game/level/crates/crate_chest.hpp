#pragma once
// Stand-in for a chest until it lands; the scene manager only finds and counts it.
#include "engine/core/component.hpp"

namespace game {

class CrateChest : public engine::Component {};

} // namespace game
