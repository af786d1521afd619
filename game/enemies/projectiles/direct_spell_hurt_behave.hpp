#pragma once
// The hurt box a direct spell leaves: it can strike the hero once, and only during its first moments.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class DirectSpellHurtBehave : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DirectSpellHurtBehave>& t);

    engine::Ref<engine::Collider> collider2D;
    // Seconds the hurt collider stays on.
    float disableDelay = 1;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void DisableCollider();
};

} // namespace game
