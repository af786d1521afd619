/*
 * Passes the end of an animation state on to LogoWaitToFadeOut::ChangeToMain(); without that
 * component an error is logged and no load is requested.
 */
#include "game/menus/screens/logo_change_map.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/menus/screens/logo_wait_to_fade_out.hpp"

namespace game {

void LogoChangeMap::exit(engine::StateContext& ctx) {
    if (auto logo = ctx.object.world().findFirst<LogoWaitToFadeOut>())
        logo->ChangeToMain();
    else
        engine::log::error("LogoChangeMap: no LogoWaitToFadeOut in the scene");
}

} // namespace game
