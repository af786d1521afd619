#pragma once
// Stand-in for the main menu's buttons until they land; the scene manager only finds it.
#include "engine/core/component.hpp"

namespace game {

class MenuController : public engine::Component {};

} // namespace game
