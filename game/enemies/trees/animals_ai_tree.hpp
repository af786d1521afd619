#pragma once
// Stand-in for the animal behaviour tree until it lands: only the aggressiveness switch.
#include "engine/core/component.hpp"

namespace game {

class AnimalsAITree : public engine::Component {
public:
    bool isAgressive = false;
};

} // namespace game
