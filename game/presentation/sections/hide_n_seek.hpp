#pragma once
// Stand-in for the map-section switcher until it lands: the entry operations the respawn calls, doing
// nothing yet, so that a scene manager's object can already carry one and the exit can remove it.
#include "engine/core/component.hpp"

namespace game {

class HideNSeek : public engine::Component {
public:
    void FirstMapSection() {}
    void lastCheckPointMap() {}
    void lastEpCheckPointMap() {}
};

} // namespace game
