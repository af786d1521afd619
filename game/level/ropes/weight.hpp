#pragma once
// A heavy object hung at the lower end of a rope or chain by a hinge made at run time.
#include "engine/core/component.hpp"

namespace engine {
class Body;
}

namespace game {

class Weight : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Weight>& t);

    // How far below the last part's origin the weight hangs.
    float distanceFromChainEnd = 0.6f;

    void ConnectRopeEnd(engine::Body& endRB);
};

} // namespace game
