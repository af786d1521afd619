#pragma once
// Stand-in for the skeleton's rise-and-collapse cycle until it lands: whether it is still rising or lies
// collapsed, the collapse and the showing and hiding of the body parts, which do nothing yet.
#include "engine/core/component.hpp"

namespace game {

class SkeletonRiseAndDead : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SkeletonRiseAndDead>& t) {
        t.field("stillRising", &SkeletonRiseAndDead::stillRising)
            .field("deadbyStandby", &SkeletonRiseAndDead::deadbyStandby);
    }

    // Set while the skeleton lies dormant, lies collapsed or is getting up.
    bool stillRising = true;
    // Set while the skeleton lies collapsed on stand-by.
    bool deadbyStandby = false;

    // Waits for the skeleton cycle: does nothing yet.
    void StandBy() {}
    // Shows (true) or hides (false) the body parts around a teleport: does nothing yet.
    void isTeleporting(bool /*_active*/) {}
};

} // namespace game
