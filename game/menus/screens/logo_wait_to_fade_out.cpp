/*
 * Times the logo's exit in two steps: begin() schedules the "fadeOut" trigger, and ChangeToMain()
 * is called from LogoChangeMap when the animation state is left.
 */
#include "game/menus/screens/logo_wait_to_fade_out.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void LogoWaitToFadeOut::describe(engine::TypeBuilder<LogoWaitToFadeOut>& t) {
    t.method("WaitToOut", &LogoWaitToFadeOut::WaitToOut).method("ChangeToMain", &LogoWaitToFadeOut::ChangeToMain);
}

void LogoWaitToFadeOut::begin() {
    animator = get<engine::StateAnimator>();
    callLater("WaitToOut", 1.5);
}

void LogoWaitToFadeOut::WaitToOut() {
    // The object must carry a StateAnimator.
    animator->setTriggerParam("fadeOut");
}

void LogoWaitToFadeOut::ChangeToMain() {
    world().load("MainMenu");
}

} // namespace game
