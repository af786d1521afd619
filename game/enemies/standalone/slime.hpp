#pragma once
// Stand-in for the slime until it lands: its own death steps do nothing yet.
#include "engine/core/component.hpp"

namespace game {

class Slime : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Slime>&) {}

    // Waits for the small enemies: does nothing yet.
    void Dead() {}
};

} // namespace game
