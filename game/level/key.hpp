#pragma once
// Stand-in for a key until it lands; the scene manager only finds and counts it.
#include "engine/core/component.hpp"

namespace game {

class Key : public engine::Component {};

} // namespace game
