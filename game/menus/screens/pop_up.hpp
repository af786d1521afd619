#pragma once
// A hint board: a strike, a projectile hit followed by the hero at the board, or (once) the hero's first
// entry into its area reveals its hint, which stops game time and shows the board's localised text in the
// scene's pop-up box.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class PopUpLogic;
class Translate;

class PopUp : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PopUp>& t);

    // Seconds a projectile hit keeps the board armed.
    static constexpr double kArrowRevealTime = 2;

    // Reveal once when the hero first enters the board's area.
    bool special = false;
    // Armed by a projectile hit: the hero in the area reveals the hint while it is set.
    bool archerWantToReveal = false;
    engine::Ref<PopUpLogic> popUp;
    engine::Ref<Translate> transl;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;

    // Shows this board's hint now.
    void RevealPopUp();
    void ArrowReveal();
    void RestoreArcherReveal();
};

} // namespace game
