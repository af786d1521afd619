#pragma once
// Stand-in for a chest until it lands; the scene manager finds and counts it, and the hero's strike and
// projectiles open it.
#include "engine/core/component.hpp"

namespace game {

class CrateChest : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CrateChest>& t) { t.method("OpenChest", &CrateChest::OpenChest); }

    // Waiting for the chest itself: the lid, the gift and the count.
    void OpenChest() {}
};

} // namespace game
