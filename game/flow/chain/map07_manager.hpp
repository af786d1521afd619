#pragma once
// Stand-in for the manager of map 7 until it lands; the scene manager only finds and counts it.
#include "engine/core/component.hpp"

namespace game {

class Map07Manager : public engine::Component {
public:
    // Waits for the lava run: does nothing yet.
    void RestoreLavaAndPlatsNow() {}
};

} // namespace game
