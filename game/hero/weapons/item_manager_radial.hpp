#pragma once
// The radial item menu over the hero, open while the next- or previous-item input is held: the right
// stick points at a button, and letting go takes the item pointed at. The hero keeps moving meanwhile.
// It shows and hides with an animation, so its buttons and canvas go off half a second after it closes.
#include "game/hero/weapons/item_menu.hpp"

namespace engine {
class StateAnimator;
}

namespace game {

class ItemManagerRadial : public ItemMenu {
public:
    static void describe(engine::TypeBuilder<ItemManagerRadial>& t);

    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<engine::Button> statuebtn;
    bool previousStatueForbiddenState = false;

    void begin() override;
    void frame() override;

    void ControlBtnsEnabler() override;
    void ControlBtnsDisabler() override;
    void Exit() override;
    void DisableInvoked();

protected:
    float heightOverHero() const override { return 0.5f; }
    bool offered(const std::string& name) const override;
    void afterEquip() override;
};

} // namespace game
