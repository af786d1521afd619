#pragma once
// Stand-in for the enemy archer's arrow until it lands: the flag that tells an archer's arrow from a
// trap's, which the standalone shooter sets on the arrows it throws.
#include "engine/core/component.hpp"

namespace game {

class Arrow : public engine::Component {
public:
    bool fromArcher = false;
};

} // namespace game
