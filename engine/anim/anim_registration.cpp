/*
 * Enters StateAnimator in the component registry under the name data uses for it.
 */
#include "engine/anim/anim_registration.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

void registerAnimationComponents() {
    registerComponent<StateAnimator>("StateAnimator");
}

} // namespace engine
