#pragma once
// Stand-in for a light zone until it lands: marks a lit area for the night rules, doing nothing yet.
#include "engine/core/component.hpp"

namespace game {

class LightDetector : public engine::Component {};

} // namespace game
