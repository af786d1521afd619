#pragma once
// The press animation of a button holder: it shrinks, pauses, swells, and settles back at its small size.
#include "engine/core/component.hpp"
#include "engine/time/routine.hpp"

namespace game {

class ButtonPressed : public engine::Component {
public:
    bool isScaling = false;
    float scaleSpeed = 0;
    float minScale = 0.7f;
    float maxScale = 1.5f;
    float delayBetweenScales = 0;
    float delayBeforeStarting = 0;
    engine::RoutineHandle scaleRoutine;

    static void describe(engine::TypeBuilder<ButtonPressed>& t);

    void onDisable() override;

    void Pressed();

private:
    engine::Routine press();
};

} // namespace game
