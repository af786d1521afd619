/*
 * Calls LogosCueue::StartGamePadRecomend() when its animation state ends, or logs an error if the
 * scene has no LogosCueue.
 */
#include "game/menus/screens/start_game_pad_anim.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/menus/screens/logos_cueue.hpp"

namespace game {

void StartGamePadAnim::exit(engine::StateContext& ctx) {
    if (auto cueue = ctx.object.world().findFirst<LogosCueue>())
        cueue->StartGamePadRecomend();
    else
        engine::log::error("StartGamePadAnim: no LogosCueue in the scene");
}

} // namespace game
