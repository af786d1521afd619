#pragma once
// Hook on the hero's attack states: places the hit inside the swing. The sword or torch strike lands
// once, in the middle of the state (or at its exit when frames skipped that window); the hammer is thrown
// and the statue set down as the state begins; the bow shows the projectile in hand while the state runs.
#include "engine/anim/state_hook.hpp"
#include "engine/core/ref.hpp"

namespace game {

class PlayerOneScript;
class PlayersController;

class AttackProceede : public engine::StateHook {
public:
    // The part of the state in which the strike lands, both ends included.
    static constexpr float kWindowStart = 0.5f;
    static constexpr float kWindowEnd = 0.8f;

    engine::Ref<PlayersController> playerController;
    engine::Ref<PlayerOneScript> playerOne;

    void enter(engine::StateContext& ctx) override;
    void update(engine::StateContext& ctx, float normalisedTime) override;
    void exit(engine::StateContext& ctx) override;

private:
    void strike();
    void throwHammer();
};

} // namespace game
