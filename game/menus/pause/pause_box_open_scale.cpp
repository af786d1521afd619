/*
 * Entering the state sets the object's local scale to 1 on every axis.
 */
#include "game/menus/pause/pause_box_open_scale.hpp"

#include "engine/core/object.hpp"

namespace game {

void PauseBoxOpenScale::enter(engine::StateContext& ctx) {
    ctx.object.setLocalScale({1, 1, 1});
}

} // namespace game
