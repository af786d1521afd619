#pragma once
// Stand-in for the background-music controller of the fourth map until it lands: the reset a respawn
// after a trolley ride calls, doing nothing yet.
#include "engine/core/component.hpp"

namespace game {

class Map04BackgroundMusic : public engine::Component {
public:
    void ResetBools() {}
};

} // namespace game
