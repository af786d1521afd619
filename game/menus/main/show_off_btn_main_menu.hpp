#pragma once
// Scales a main-menu button holder away when a button leads out of the menu.
#include "engine/core/component.hpp"
#include "engine/time/routine.hpp"

namespace game {

class showOffBtnMainMenu : public engine::Component {
public:
    bool isScaling = false;
    float scaleSpeed = 0;
    float delayBeforeStarting = 0;
    engine::RoutineHandle scaleRoutine;

    static void describe(engine::TypeBuilder<showOffBtnMainMenu>& t);

    void onDisable() override;

    // Starts the scale-out unless one is running.
    void ShowOffButtons();

private:
    engine::Routine scaleOut();
};

} // namespace game
