#pragma once
// Stand-in for the trolley camera switch until it lands: its two operations, doing nothing yet.
#include "engine/core/component.hpp"

namespace game {

class ChangeCameraOnTrolley : public engine::Component {
public:
    void TrolleyCameraOn() {}
    void TrolleyCameraOff() {}
};

} // namespace game
