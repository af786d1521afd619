#pragma once
// Gamepad rumble for a blow that lands: both motors run for a moment, then stop. Without a gamepad it
// does nothing.
#include "engine/core/component.hpp"

namespace game {

class ControllerVibration : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ControllerVibration>& t);

    float vibrationDuration = 0.6f;
    float lowFrequency = 0.5f;
    float highFrequency = 0.5f;

    void VibrateController();
    void StopVibration();
};

} // namespace game
