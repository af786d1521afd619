/*
 * The count lives in the animator; this hook keeps no state itself.
 */
#include "game/level/wildlife/pecks_count.hpp"

#include "engine/anim/state_animator.hpp"

namespace game {

void pecksCount::exit(engine::StateContext& ctx) {
    ctx.animator.setIntParam("pecksCount", ctx.animator.getIntParam("pecksCount") + 1);
}

} // namespace game
