#pragma once
// Stand-in for the follow camera's script until it lands: the three framing requests the hero
// controller makes, doing nothing yet.
#include "engine/core/component.hpp"

namespace game {

class CameraScript : public engine::Component {
public:
    void LookNormal() {}
    void LookDown() {}
    void LookUp() {}
};

} // namespace game
