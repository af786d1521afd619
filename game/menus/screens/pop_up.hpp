#pragma once
// A hint board's pop-up. For now only the arming by the hero's projectiles; showing the hint (the pause,
// the box, the translated text) comes with the hint pop-ups themselves.
#include "engine/core/component.hpp"

namespace game {

class PopUp : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PopUp>& t);

    // Seconds a projectile hit keeps the board armed.
    static constexpr double kArrowRevealTime = 2;

    // Reveal once when the hero first enters the board's area.
    bool special = false;
    // Armed by a projectile hit: the hero in the area reveals the hint while it is set.
    bool archerWantToReveal = false;

    // Waiting for the hint pop-ups: shows this board's hint.
    void RevealPopUp() {}
    void ArrowReveal();
    void RestoreArcherReveal();
};

} // namespace game
