#pragma once
// Stand-in for the bee's carrier until it lands: only there to be found and switched off when the bee
// dies.
#include "engine/core/component.hpp"

namespace game {

class BeeAI : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BeeAI>&) {}
};

} // namespace game
