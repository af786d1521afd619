#pragma once
// Hook on the boss's slam state: once per pass through the state, between 70 % and 85 % of it, the slam
// lands (sparks, camera shake, the hero off his ladder, the ceiling rocks falling).
#include "engine/anim/state_hook.hpp"
#include "engine/core/ref.hpp"

namespace game {

class FinalBossBehavior;

class BossAttackProceed : public engine::StateHook {
public:
    bool isDone = false;
    engine::Ref<FinalBossBehavior> finalBossBehavior;

    void enter(engine::StateContext& ctx) override;
    void update(engine::StateContext& ctx, float normalisedTime) override;
};

} // namespace game
