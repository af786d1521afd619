#pragma once
// Stand-in for the bat until it lands: only there to be found when it dies.
#include "engine/core/component.hpp"

namespace game {

class BatAI : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BatAI>&) {}
};

} // namespace game
