#pragma once
// Stand-in for a collectable until it lands; the scene manager only finds and counts it.
#include "engine/core/component.hpp"

namespace game {

class Collectables : public engine::Component {};

} // namespace game
