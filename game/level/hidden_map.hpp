#pragma once
// Stand-in for a hidden map part (a secret) until it lands; the scene manager only finds and counts it.
#include "engine/core/component.hpp"

namespace game {

class HiddenMap : public engine::Component {};

} // namespace game
