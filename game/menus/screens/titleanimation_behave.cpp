/*
 * Finds the first TitleAnimation in the world and has it destroy itself; with none found, nothing
 * happens.
 */
#include "game/menus/screens/titleanimation_behave.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/menus/screens/title_animation.hpp"

namespace game {

void titleanimationBehave::exit(engine::StateContext& ctx) {
    if (auto card = ctx.object.world().findFirst<TitleAnimation>()) card->DestroyMe();
}

} // namespace game
