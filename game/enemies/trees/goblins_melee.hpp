#pragma once
// Stand-in for the melee goblin's tree until it lands: the flags the damage rules read (its shield, and
// whether it rides a boar).
#include "engine/core/component.hpp"

namespace game {

class GoblinsMelee : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GoblinsMelee>& t) {
        t.field("hasShield", &GoblinsMelee::hasShield).field("isRider", &GoblinsMelee::isRider);
    }

    bool hasShield = false;
    bool isRider = false;
};

} // namespace game
