#pragma once
// Stand-in for the music changer of the demo's third map until it lands: the reset a respawn after a
// trolley ride calls, doing nothing yet.
#include "engine/core/component.hpp"

namespace game {

class Map03DemoMusicChanger : public engine::Component {
public:
    void ResetBools() {}
};

} // namespace game
