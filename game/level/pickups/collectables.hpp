#pragma once
// A collectable trinket: counted for the map with its kind, once, when the hero touches it.
#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"

namespace game {

class Collectables : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Collectables>& t);

    engine::Ref<engine::StateAnimator> animator;
    // The trinket's kind.
    int collectedNum = 0;

    void begin() override;
    void collisionBegin(const engine::Collision& col) override;
    void triggerBegin(engine::Collider& other) override;

private:
    void Collect(const engine::Collider& other);
};

} // namespace game
