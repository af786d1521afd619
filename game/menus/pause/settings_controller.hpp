#pragma once
// Stand-in for the pause menu's buttons until they land; the scene manager only finds it.
#include "engine/core/component.hpp"

namespace game {

class SettingsController : public engine::Component {};

} // namespace game
