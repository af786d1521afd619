/*
 * Looks up the animators of four goblin objects once at the start, then clears their "Walking"
 * flag when StopWalkingGoblins is called. A goblin that is unset or has no animator is passed
 * over, so the others still stop.
 */
#include "game/menus/intro/main_movie_script.hpp"

namespace game {
namespace {

engine::Ref<engine::StateAnimator> animatorOf(const engine::Ref<engine::Object>& goblin) {
    return goblin ? engine::Ref<engine::StateAnimator>(goblin->get<engine::StateAnimator>()) : nullptr;
}

} // namespace

void MainMovieScript::describe(engine::TypeBuilder<MainMovieScript>& t) {
    t.field("goblinAxeOne", &MainMovieScript::goblinAxeOne)
        .field("goblinAxeTwo", &MainMovieScript::goblinAxeTwo)
        .field("goblinSpearMele", &MainMovieScript::goblinSpearMele)
        .field("goblinHalbered", &MainMovieScript::goblinHalbered);
    t.method("StopWalkingGoblins", &MainMovieScript::StopWalkingGoblins);
}

void MainMovieScript::begin() {
    animatorAxeOne = animatorOf(goblinAxeOne);
    animatorAxeTwo = animatorOf(goblinAxeTwo);
    animatorSpearMele = animatorOf(goblinSpearMele);
    animatorHalbered = animatorOf(goblinHalbered);
}

void MainMovieScript::StopWalkingGoblins() {
    // The list holds pointers to the members, so the loop reads them in place; a call made before
    // begin finds them empty and changes nothing.
    for (const engine::Ref<engine::StateAnimator>* a :
         {&animatorAxeOne, &animatorAxeTwo, &animatorSpearMele, &animatorHalbered})
        if (*a) (*a)->setBoolParam("Walking", false);
}

} // namespace game
