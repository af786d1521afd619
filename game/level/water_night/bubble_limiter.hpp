#pragma once
// Marks the collider that bounds every bubble trail of the scene: bubbles that reach it shrink away.
#include "engine/core/component.hpp"

namespace game {

class BubbleLimiter : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BubbleLimiter>&) {}
};

} // namespace game
