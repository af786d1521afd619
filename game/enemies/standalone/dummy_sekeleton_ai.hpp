#pragma once
// Stand-in for the training skeleton's state machine until it lands: only there to be found.
#include "engine/core/component.hpp"

namespace game {

class DummySekeletonAI : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DummySekeletonAI>&) {}
};

} // namespace game
