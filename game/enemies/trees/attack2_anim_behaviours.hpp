#pragma once
// Hook on the second attack state: an archer entering it releases its arrow a moment later, and a
// shield skeleton shoves the hero once per visit when the animation reaches its push point.
#include "engine/anim/state_hook.hpp"
#include "engine/core/ref.hpp"

namespace game {

class SkeletonShield;

class Attack2AnimBehaviours : public engine::StateHook {
public:
    float pushPointNormalizedTime = 0.5f;
    bool hasCalledPushPlayer = false;
    engine::Ref<SkeletonShield> _skeletonShield;

    void configure(const engine::HookSettings& settings) override;
    void enter(engine::StateContext& ctx) override;
    void update(engine::StateContext& ctx, float normalisedTime) override;
    void exit(engine::StateContext& ctx) override;
};

} // namespace game
