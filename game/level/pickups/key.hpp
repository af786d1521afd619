#pragma once
// A key: recorded by its id for the map's doors and chests at the hero's first touch; its pickup
// animation removes it.
#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"

namespace game {

class Key : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Key>& t);

    engine::Ref<engine::StateAnimator> animator;
    int keyID = 0;
    // Set at the first touch: the pickup animation takes a while, and the key counts once.
    bool collected = false;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    // Animation event at the end of the pickup.
    void GetKey();
};

} // namespace game
