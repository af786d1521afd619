#pragma once
// The logo's exit: a moment after the logo starts its fade-out begins, and once it has played the main
// menu loads.
#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class LogoWaitToFadeOut : public engine::Component {
public:
    engine::Ref<engine::StateAnimator> animator;

    static void describe(engine::TypeBuilder<LogoWaitToFadeOut>& t);

    void begin() override;
    void WaitToOut();
    // Loads "MainMenu" directly, without the loading screen.
    void ChangeToMain();
};

} // namespace game
