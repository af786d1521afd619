#pragma once
// Stand-in for the skeleton's shield pusher until it lands: whether the shield covers, which the
// standalone shield bearer drops during its shield bash.
#include "engine/core/component.hpp"

namespace game {

class SkeletonShield : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SkeletonShield>& t) {
        t.field("isShielding", &SkeletonShield::isShielding);
    }

    bool isShielding = false;
};

} // namespace game
