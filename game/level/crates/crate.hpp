#pragma once
// Stand-in for a crate until it lands; the scene manager only finds and counts it.
#include "engine/core/component.hpp"

namespace game {

class Crate : public engine::Component {};

} // namespace game
