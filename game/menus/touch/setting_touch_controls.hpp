#pragma once
// Stand-in for the touch-layout editor until it lands: the delayed position load, doing nothing yet.
#include "engine/core/component.hpp"

namespace game {

class SettingTouchControls : public engine::Component {
public:
    void LoadDelayedPositions() {}
};

} // namespace game
