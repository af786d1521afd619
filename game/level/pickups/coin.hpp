#pragma once
// A coin: the hero picks it up by touching it; anything else makes it bounce, and a light coin thrown
// out of a crate falls normally after its first bounce. Water slows it down.
#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/component.hpp"
#include "engine/physics/body.hpp"

namespace game {

class Coin : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Coin>& t);

    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<engine::SoundSource> audioSourceCoinBounce;
    engine::Ref<engine::Body> rb;

    void wake() override;
    void collisionBegin(const engine::Collision& col) override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void PickUp();
};

} // namespace game
