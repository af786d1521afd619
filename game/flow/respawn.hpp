#pragma once
// Stand-in for the respawner until it lands; the scene manager only finds and counts it.
#include "engine/core/component.hpp"

namespace game {

class Respawn : public engine::Component {};

} // namespace game
