/*
 * Stores a pad's button and stick values and answers reads by control index, name or address.
 * Writes end in setButton or setStick, which stamp the pad with a shared serial when a stored
 * value changes. The d-pad has no storage of its own: it is composed from four buttons on reading
 * and split into them on writing. Press and release edges compare the live buttons with the copy
 * beginFrame takes, so that copy must be taken before a frame's writes.
 */
#include "engine/input/gamepad.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

namespace engine {
namespace {
// One counter serves all pads, so their stamps can be compared. It is incremented before use: the
// first stamp is 1, and 0 stays free for "no input yet".
uint64_t& inputSerial() {
    static uint64_t serial = 0;
    return serial;
}
size_t at(int control) {
    return static_cast<size_t>(control);
}
} // namespace

Gamepad* Gamepad::current() {
    Application* app = Application::currentOrNull();
    return app ? &app->module<Input>().currentGamepad() : nullptr;
}

void Gamepad::touched() {
    lastInput_ = ++inputSerial();
}

Vec2 Gamepad::stick(int control) const {
    switch (control) {
    case controls::LeftStick:
        return sticks_[0];
    case controls::RightStick:
        return sticks_[1];
    case controls::Dpad:
        // Opposite directions cancel out. Up and right both at 1 give (1, 1), whose length of
        // about 1.41 exceeds the range of a single button.
        return {buttons_[at(controls::DpadRight)] - buttons_[at(controls::DpadLeft)],
                buttons_[at(controls::DpadUp)] - buttons_[at(controls::DpadDown)]};
    default:
        return {};
    }
}

float Gamepad::value(int control) const {
    if (control >= 0 && control < controls::GamepadButtonCount) return buttons_[at(control)];
    if (controls::isGamepadStick(control)) return stick(control).length();
    return 0;
}
float Gamepad::value(std::string_view controlName) const {
    int c = controls::gamepadControlIndex(controlName);
    if (c < 0) log::warning("Unknown gamepad control '" + std::string(controlName) + "'");
    return value(c);
}

bool Gamepad::pressedThisFrame(int control) const {
    // The range check has to come first, because wasActuated indexes previous_ unchecked. Going
    // from 0.4 to 0.6 is a press; from 0.6 to 0.9 is not.
    return control >= 0 && control < controls::GamepadButtonCount && pressed(control) && !wasActuated(control);
}
bool Gamepad::releasedThisFrame(int control) const {
    return control >= 0 && control < controls::GamepadButtonCount && !pressed(control) && wasActuated(control);
}

bool Gamepad::anyControlPressed() const {
    for (float v : buttons_)
        if (v >= 0.5f) return true;
    return sticks_[0].length() >= 0.5f || sticks_[1].length() >= 0.5f;
}

float Gamepad::read(const ControlAddress& a) const {
    if (!controls::isGamepadStick(a.control)) return value(a.control);
    Vec2 s = stick(a.control);
    switch (a.part) {
    case ControlPart::Whole:
        return s.length();
    case ControlPart::X:
        return s.x;
    case ControlPart::Y:
        return s.y;
    case ControlPart::Up:
        // A half-axis never reads negative: y = -0.7 gives 0 for Up and 0.7 for Down.
        return std::max(s.y, 0.0f);
    case ControlPart::Down:
        return std::max(-s.y, 0.0f);
    case ControlPart::Left:
        return std::max(-s.x, 0.0f);
    case ControlPart::Right:
        return std::max(s.x, 0.0f);
    }
    return 0;
}
Vec2 Gamepad::readVector(const ControlAddress& a) const {
    if (controls::isGamepadStick(a.control) && a.part == ControlPart::Whole) return stick(a.control);
    return {read(a), 0};
}

void Gamepad::setButton(int control, float v) {
    if (control < 0 || control >= controls::GamepadButtonCount) return;
    // Rewriting the same value leaves the serial alone, so a button merely held does not make its
    // pad the current one again. A release does count as input.
    if (buttons_[at(control)] == v) return;
    buttons_[at(control)] = v;
    touched();
}
bool Gamepad::setButton(std::string_view controlName, float v) {
    int c = controls::gamepadControlIndex(controlName);
    if (c < 0 || c >= controls::GamepadButtonCount) {
        log::warning("Unknown gamepad button '" + std::string(controlName) + "'");
        return false;
    }
    setButton(c, v);
    return true;
}
void Gamepad::setStick(int control, Vec2 v) {
    if (control == controls::Dpad) {
        // All four buttons are written, so the opposite direction is cleared: x = -0.5 sets
        // DpadRight to 0 and DpadLeft to 0.5.
        setButton(controls::DpadRight, std::max(v.x, 0.0f));
        setButton(controls::DpadLeft, std::max(-v.x, 0.0f));
        setButton(controls::DpadUp, std::max(v.y, 0.0f));
        setButton(controls::DpadDown, std::max(-v.y, 0.0f));
        return;
    }
    if (control != controls::LeftStick && control != controls::RightStick) return;
    Vec2& s = sticks_[control == controls::LeftStick ? 0 : 1];
    if (s.x == v.x && s.y == v.y) return;
    s = v;
    touched();
}

void Gamepad::write(const ControlAddress& a, float v) {
    if (!controls::isGamepadStick(a.control)) {
        setButton(a.control, v);
        return;
    }
    // Starting from the current vector keeps the other axis: writing 0.5 to X at (0, 1) gives
    // (0.5, 1).
    Vec2 s = stick(a.control);
    switch (a.part) {
    case ControlPart::Whole:
    case ControlPart::X:
        s.x = v;
        break;
    case ControlPart::Y:
        s.y = v;
        break;
    case ControlPart::Up:
        s.y = v;
        break;
    case ControlPart::Down:
        s.y = -v;
        break;
    case ControlPart::Left:
        s.x = -v;
        break;
    case ControlPart::Right:
        s.x = v;
        break;
    }
    setStick(a.control, s);
}
void Gamepad::write(const ControlAddress& a, Vec2 v) {
    if (controls::isGamepadStick(a.control) && a.part == ControlPart::Whole)
        setStick(a.control, v);
    else
        write(a, v.x);
}

void Gamepad::releaseAll() {
    // The d-pad is covered here too, being made of buttons. previous_ is not touched, so held
    // buttons still report releasedThisFrame.
    for (int i = 0; i < controls::GamepadButtonCount; ++i)
        setButton(i, 0);
    setStick(controls::LeftStick, {});
    setStick(controls::RightStick, {});
}

} // namespace engine
