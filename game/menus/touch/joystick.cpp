/*
 * Moves the knob picture and writes the matching tilt to the virtual gamepad. SetKnob and Release
 * both go through send, which parses controlPath on each call, so a changed path takes effect with
 * the next write.
 */
#include "game/menus/touch/joystick.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/input/control_path.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/rect_placement.hpp"

namespace game {

void Joystick::describe(engine::TypeBuilder<Joystick>& t) {
    t.field("joyStickObj", &Joystick::joyStickObj)
        .field("Knob", &Joystick::Knob)
        .field("controlPath", &Joystick::controlPath);
}

void Joystick::wake() {
    if (!joyStickObj) joyStickObj = get<engine::RectPlacement>();
}

// Puts the control back to rest, so a stick hidden in mid-tilt does not go on steering.
void Joystick::onDisable() {
    send({});
}

void Joystick::SetKnob(engine::Vec2 offset, float radius) {
    if (Knob) Knob->offset = offset;
    // An offset of (50, 0) over a radius of 100 sends (0.5, 0); a radius of zero or less sends
    // rest instead of dividing by it.
    send(radius > 0 ? offset / radius : engine::Vec2{});
}

void Joystick::Release() {
    if (Knob) Knob->offset = {};
    send({});
}

void Joystick::send(engine::Vec2 value) {
    const auto address = engine::parseControlPath(controlPath);
    if (!address || address->device != engine::DeviceKind::Gamepad) {
        engine::log::warning("Joystick on '" + object().path() + "': '" + controlPath + "' is not a gamepad stick");
        return;
    }
    app().module<engine::Input>().virtualGamepad().write(*address, value);
}

} // namespace game
