/*
 * Starts the motors of the current gamepad and schedules StopVibration to set them back to zero.
 * Both methods get the pad from rumblePad, which gives null for the on-screen one.
 */
#include "game/hero/weapons/controller_vibration.hpp"

#include "engine/app/application.hpp"
#include "engine/input/input.hpp"

namespace game {

namespace {

// The pad the player uses; the on-screen pad of the touch controls has no motors.
engine::Gamepad* rumblePad(engine::Application& app) {
    engine::Input& input = app.module<engine::Input>();
    engine::Gamepad& pad = input.currentGamepad();
    // The two are told apart by address, since both come as references from the same Input.
    return &pad == &input.virtualGamepad() ? nullptr : &pad;
}

} // namespace

void ControllerVibration::describe(engine::TypeBuilder<ControllerVibration>& t) {
    t.field("vibrationDuration", &ControllerVibration::vibrationDuration)
        .field("lowFrequency", &ControllerVibration::lowFrequency)
        .field("highFrequency", &ControllerVibration::highFrequency);
    t.method("VibrateController", &ControllerVibration::VibrateController)
        .method("StopVibration", &ControllerVibration::StopVibration);
}

void ControllerVibration::VibrateController() {
    engine::Gamepad* pad = rumblePad(app());
    if (!pad) return;
    pad->setRumble(lowFrequency, highFrequency);
    // The method is named by string, matching the name registered in describe.
    callLater("StopVibration", vibrationDuration);
}

void ControllerVibration::StopVibration() {
    // The pad is looked up again rather than kept as a pointer during the delay.
    if (engine::Gamepad* pad = rumblePad(app())) pad->setRumble(0, 0);
}

} // namespace game
