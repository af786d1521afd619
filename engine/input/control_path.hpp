#pragma once
// Control paths such as "<Keyboard>/space" or "<Gamepad>/leftStick/x", resolved once into a compact
// address so that evaluating a binding each frame needs no string work.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DeviceKind { Keyboard, Gamepad, Mouse, Pointer, Touchscreen };

// Which part of a control a path reads: the whole control, or one axis or direction of a 2D control.
enum class ControlPart { Whole, X, Y, Up, Down, Left, Right };

struct ControlAddress {
    DeviceKind device = DeviceKind::Keyboard;
    int control = 0; // key index, gamepad control index or pointer button
    ControlPart part = ControlPart::Whole;
    bool operator==(const ControlAddress&) const = default;
};

namespace controls {

// Gamepad controls: buttons (floats) first, then the three 2D controls.
enum GamepadControl : int {
    ButtonSouth,
    ButtonEast,
    ButtonWest,
    ButtonNorth,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    Start,
    Select,
    LeftStickPress,
    RightStickPress,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    GamepadButtonCount,
    LeftStick = GamepadButtonCount,
    RightStick,
    Dpad,
    GamepadControlCount
};

// Pointer buttons (mouse buttons; a pointer's or a touchscreen's press is the primary one).
enum PointerControl : int { PrimaryButton, SecondaryButton, MiddleButton, PointerButtonCount };

int gamepadControlCount();
const char* gamepadControlName(int control);
int gamepadControlIndex(std::string_view name);
bool isGamepadStick(int control);

const char* deviceName(DeviceKind kind);
std::optional<DeviceKind> deviceKind(std::string_view name);

} // namespace controls

// Parses "<Device>/control[/part]"; none for an unknown device, control or part.
std::optional<ControlAddress> parseControlPath(std::string_view path);
// The canonical path of an address ("<Gamepad>/dpad/up", "<Keyboard>/space").
std::string controlPathOf(const ControlAddress& address);
// "Keyboard" for "<Keyboard>/space"; empty when the path has no device part.
std::string_view devicePartOf(std::string_view path);

} // namespace engine
