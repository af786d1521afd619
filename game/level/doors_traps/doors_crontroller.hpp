#pragma once
// A leftover doors controller that does nothing; scenes may still carry it.
#include "engine/core/component.hpp"

namespace game {

class DoorsCrontroller : public engine::Component {};

} // namespace game
