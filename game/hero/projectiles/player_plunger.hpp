#pragma once
// Stand-in for the hero's plunger until it lands: the two fields the scene manager's plunger cap reads.
#include "engine/core/component.hpp"

namespace game {

class PlayerPlunger : public engine::Component {
public:
    // Stuck in a wall (a plugged plunger is a step the hero can stand on).
    bool isPlugged = false;
    // The plunger's place in the order of shots since the last reset.
    int plungerNum = 0;
};

} // namespace game
