#pragma once
// Stand-in for the mine trolley until the railway lands; a respawn only finds it and removes it.
#include "engine/core/component.hpp"

namespace game {

class Trolley : public engine::Component {};

} // namespace game
