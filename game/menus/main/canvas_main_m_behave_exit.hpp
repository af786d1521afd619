#pragma once
// Hook on the main-menu canvas's leaving state; it has nothing to do.
#include "engine/anim/state_hook.hpp"

namespace game {

class CanvasMainMBehaveExit : public engine::StateHook {};

} // namespace game
