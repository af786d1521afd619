#pragma once
// Stand-in for the melee skeleton's tree until it lands: its shield, the stun a shield hit leaves, and
// the shield's sound, which does nothing yet.
#include "engine/core/component.hpp"

namespace game {

class SkeletonMelee : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SkeletonMelee>& t) { t.field("hasShield", &SkeletonMelee::hasShield); }

    bool hasShield = false;
    bool isStoned = false;

    // Waits for the melee trees: plays nothing yet. `small` asks for the arrow's lighter knock.
    void ShieldHitSound(bool small) { (void)small; }
};

} // namespace game
