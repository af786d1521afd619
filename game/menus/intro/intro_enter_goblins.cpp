/*
 * When its animation state is left, finds the MainMovieScript in the world and calls
 * StopWalkingGoblins, or does nothing without one.
 */
#include "game/menus/intro/intro_enter_goblins.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/menus/intro/main_movie_script.hpp"

namespace game {

void IntroEnterGoblins::exit(engine::StateContext& ctx) {
    if (engine::Ref<MainMovieScript> film = ctx.object.world().findFirst<MainMovieScript>()) film->StopWalkingGoblins();
}

} // namespace game
