/*
 * isOn is read only in begin; when it is false the animator's "On" parameter is left untouched,
 * not set to false.
 */
#include "game/presentation/graphics/super_basic_background_torch.hpp"

#include "engine/anim/state_animator.hpp"

namespace game {

void SuperBasicBackgroundTorch::describe(engine::TypeBuilder<SuperBasicBackgroundTorch>& t) {
    t.field("isOn", &SuperBasicBackgroundTorch::isOn);
}

void SuperBasicBackgroundTorch::begin() {
    animator = get<engine::StateAnimator>();
    if (isOn && animator) animator->setBoolParam("On", true);
}

} // namespace game
