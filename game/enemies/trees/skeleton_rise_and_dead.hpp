#pragma once
// Stand-in for the skeleton's rise-and-collapse cycle until it lands: whether it is still rising, and the
// collapse, which does nothing yet.
#include "engine/core/component.hpp"

namespace game {

class SkeletonRiseAndDead : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SkeletonRiseAndDead>& t) {
        t.field("stillRising", &SkeletonRiseAndDead::stillRising);
    }

    // Set while the skeleton lies dormant, lies collapsed or is getting up.
    bool stillRising = true;

    // Waits for the skeleton cycle: does nothing yet.
    void StandBy() {}
};

} // namespace game
