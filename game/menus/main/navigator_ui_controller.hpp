#pragma once
// Stand-in for the main menu's navigation controller until it lands; nothing is asked of it yet.
#include "engine/core/component.hpp"

namespace game {

class NavigatorUIController : public engine::Component {};

} // namespace game
