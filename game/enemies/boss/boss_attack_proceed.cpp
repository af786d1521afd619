#include "game/enemies/boss/boss_attack_proceed.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/boss/final_boss_behavior.hpp"

namespace game {

namespace {
// The span of the slam state in which the blow reaches the ground.
constexpr float kLandFrom = 0.7f;
constexpr float kLandTo = 0.85f;
} // namespace

void BossAttackProceed::enter(engine::StateContext&) {
    isDone = false;
}

void BossAttackProceed::update(engine::StateContext& ctx, float normalisedTime) {
    if (isDone || normalisedTime < kLandFrom || normalisedTime > kLandTo) return;
    isDone = true;
    finalBossBehavior = ctx.object.get<FinalBossBehavior>();
    if (!finalBossBehavior) finalBossBehavior = ctx.object.world().findFirst<FinalBossBehavior>(true);
    if (finalBossBehavior) finalBossBehavior->InstantiateSparks();
}

} // namespace game
