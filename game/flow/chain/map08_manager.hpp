#pragma once
// Stand-in for the manager of map 8 until it lands; the scene manager only finds and counts it.
#include "engine/core/component.hpp"

namespace game {

class Map08Manager : public engine::Component {
public:
    // Waits for the wall chase: does nothing yet.
    void RestoreWallPosNow() {}
};

} // namespace game
