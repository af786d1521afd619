#pragma once
// Stand-in for the bee's circling until it lands: only there to be switched off when the bee dies.
#include "engine/core/component.hpp"

namespace game {

class BeeRotation : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BeeRotation>&) {}
};

} // namespace game
