#pragma once
// A coin shot out by an arrow: picked up when the hero's trigger touches it.
#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/component.hpp"
#include "engine/physics/body.hpp"

namespace game {

class CoinArrow : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CoinArrow>& t);

    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<engine::SoundSource> audioSourceCoinBounce;
    engine::Ref<engine::Body> rb;

    void wake() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
