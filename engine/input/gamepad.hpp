#pragma once
// A gamepad: face and shoulder buttons, triggers, the d-pad and two sticks, plus rumble motor speeds.
// The virtual on-screen pad and scripted pads are all of this kind.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/vec.hpp"
#include "engine/input/control_path.hpp"

namespace engine {

class Gamepad {
public:
    explicit Gamepad(std::string name) : name_(std::move(name)) {}

    // The current pad of the running application's input, or none without one.
    static Gamepad* current();

    const std::string& name() const { return name_; }
    bool connected() const { return connected_; }

    // A button's or trigger's value (0..1); a stick's length for a 2D control.
    float value(int control) const;
    float value(std::string_view controlName) const;
    Vec2 stick(int control) const;
    Vec2 leftStick() const { return stick(controls::LeftStick); }
    Vec2 rightStick() const { return stick(controls::RightStick); }
    Vec2 dpad() const { return stick(controls::Dpad); }
    bool pressed(int control) const { return value(control) >= 0.5f; }
    bool pressed(std::string_view controlName) const { return value(controlName) >= 0.5f; }
    bool pressedThisFrame(int control) const;
    bool releasedThisFrame(int control) const;
    // Any button, trigger or stick actuated to at least 0.5.
    bool anyControlPressed() const;
    // The value a path's part reads (a direction of a stick, one axis, a button).
    float read(const ControlAddress& address) const;
    Vec2 readVector(const ControlAddress& address) const;
    bool wasActuated(int button) const { return previous_[static_cast<size_t>(button)] >= 0.5f; }

    void setButton(int control, float value);
    bool setButton(std::string_view controlName, float value);
    void setStick(int control, Vec2 value);
    // Writes a control by address: a button, a whole stick (x only for a float) or the d-pad.
    void write(const ControlAddress& address, float value);
    void write(const ControlAddress& address, Vec2 value);
    void releaseAll();

    // Rumble by motor speeds; (0, 0) stops.
    void setRumble(float low, float high) {
        rumbleLow_ = low;
        rumbleHigh_ = high;
    }
    float rumbleLow() const { return rumbleLow_; }
    float rumbleHigh() const { return rumbleHigh_; }
    bool rumbling() const { return rumbleLow_ != 0 || rumbleHigh_ != 0; }

    // Ordering of "the last pad with input": 0 before any.
    uint64_t lastInputSerial() const { return lastInput_; }

    void beginFrame() { previous_ = buttons_; }

private:
    friend class Input;
    void touched();

    std::string name_;
    bool connected_ = true;
    std::array<float, controls::GamepadButtonCount> buttons_{};
    std::array<float, controls::GamepadButtonCount> previous_{};
    Vec2 sticks_[2];
    float rumbleLow_ = 0, rumbleHigh_ = 0;
    uint64_t lastInput_ = 0;
};

} // namespace engine
