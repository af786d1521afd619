#pragma once
// The catcher at the end of a spawned platform's course: a platform that reaches it goes back to the pool.
#include "engine/core/component.hpp"

namespace game {

class DestroyPlatOnTouch : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DestroyPlatOnTouch>&) {}

    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
