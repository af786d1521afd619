/*
 * Runs a title card on two timers set in begin(), which switch the animator's "show" and "hide"
 * parameters.
 */
#include "game/menus/screens/title_animation.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void TitleAnimation::describe(engine::TypeBuilder<TitleAnimation>& t) {
    t.method("ShowAnimation", &TitleAnimation::ShowAnimation)
        .method("HideAnimation", &TitleAnimation::HideAnimation)
        .method("DestroyMe", &TitleAnimation::DestroyMe);
}

void TitleAnimation::begin() {
    animator = get<engine::StateAnimator>();
    callLater("ShowAnimation", 0.2);
    // Both delays count from begin(), so "show" stays set for about 1.8 s.
    callLater("HideAnimation", 2);
}

void TitleAnimation::ShowAnimation() {
    animator->setBoolParam("show", true);
}

void TitleAnimation::HideAnimation() {
    // Cleared before "hide" is set, so the two are not true together.
    animator->setBoolParam("show", false);
    animator->setBoolParam("hide", true);
}

void TitleAnimation::DestroyMe() {
    world().destroy(&object());
}

} // namespace game
