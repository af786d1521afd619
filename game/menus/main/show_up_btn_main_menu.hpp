#pragma once
// Scales a main-menu button holder in when the menu opens: from nothing up to full size, a pause, then
// down to its resting size.
#include "engine/core/component.hpp"
#include "engine/time/routine.hpp"

namespace game {

class showUpBtnMainMenu : public engine::Component {
public:
    bool isScaling = false;
    float scaleSpeed = 0;
    float minScale = 0.7f;
    float maxScale = 1;
    float delayBetweenScales = 0;
    float delayBeforeStarting = 0;
    engine::RoutineHandle scaleRoutine;

    static void describe(engine::TypeBuilder<showUpBtnMainMenu>& t);

    void onDisable() override;

    // Starts the scale-in unless one is running.
    void ShowButtons();

private:
    engine::Routine scaleIn();
};

} // namespace game
