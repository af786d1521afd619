#pragma once
// Stand-in for the heavy object over the final boss until it lands: the drop a lever asks for, doing
// nothing yet.
#include "engine/core/component.hpp"

namespace game {

class HurtBossObject : public engine::Component {
public:
    bool attacking = false;

    void AttackBoss() {}
};

} // namespace game
