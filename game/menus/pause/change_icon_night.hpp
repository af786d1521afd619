#pragma once
// Stand-in for the night/day icon switch of the pause button until it lands; does nothing yet.
#include "engine/core/component.hpp"

namespace game {

class ChangeIconNight : public engine::Component {
public:
    void ChangeNightIcon() {}
};

} // namespace game
