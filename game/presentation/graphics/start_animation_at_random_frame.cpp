#include "game/presentation/graphics/start_animation_at_random_frame.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"

namespace game {

namespace {
constexpr uint64_t kStream = 0x616e696d; // the animation starts
} // namespace

void StartAnimationAtRandomFrame::describe(engine::TypeBuilder<StartAnimationAtRandomFrame>& t) {
    (void)t;
}

void StartAnimationAtRandomFrame::onEnable() {
    animator = get<engine::StateAnimator>();
    // An animator enabled with its object enters its first state only when it begins: the start point
    // is set in the next frame, once the state is there.
    pending_ = true;
}

void StartAnimationAtRandomFrame::frame() {
    if (pending_) pending_ = !startNow();
}

bool StartAnimationAtRandomFrame::startNow() {
    if (!animator) return true;
    const engine::AnimState* state = animator->currentState(0);
    if (!state) return false;
    // A stream of its own, seeded by the object: a cosmetic draw never shifts the game's random draws.
    engine::Random random(object().id(), kStream);
    animator->playState(state->name, 0, random.real(0, 1));
    return true;
}

} // namespace game
