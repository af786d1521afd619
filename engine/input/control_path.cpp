/*
 * Translates between control paths such as "<Gamepad>/leftStick/x" and addresses made of a device,
 * a control number and a part. Reading splits off the device name, then looks up the rest in that
 * device's own names; writing puts the same pieces back together. Both directions use the same
 * name tables and functions, so a name changed there changes for both. Text that does not match
 * exactly, case included, gives no address.
 */
#include "engine/input/control_path.hpp"

#include <array>

#include "engine/input/keyboard.hpp"

namespace engine {
namespace controls {
namespace {
// The position in this list is the control number, so the order must follow the control
// enumeration. A missing name would leave a null pointer at the end.
constexpr std::array<const char*, GamepadControlCount> gamepadNames = {
    "buttonSouth",    "buttonEast",      "buttonWest",   "buttonNorth", "leftShoulder",
    "rightShoulder",  "leftTrigger",     "rightTrigger", "start",       "select",
    "leftStickPress", "rightStickPress", "dpad/up",      "dpad/down",   "dpad/left",
    "dpad/right",     "leftStick",       "rightStick",   "dpad"};
constexpr std::array<const char*, PointerButtonCount> pointerNames = {"leftButton", "rightButton", "middleButton"};
} // namespace

int gamepadControlCount() {
    return GamepadControlCount;
}
const char* gamepadControlName(int control) {
    return control >= 0 && control < GamepadControlCount ? gamepadNames[static_cast<size_t>(control)] : "";
}
// Compares whole names, so "dpad/up" is found as one control despite its slash.
int gamepadControlIndex(std::string_view name) {
    for (int i = 0; i < GamepadControlCount; ++i)
        if (name == gamepadNames[static_cast<size_t>(i)]) return i;
    return -1;
}
// Only a range test: the controls with two axes must stay together at the end of the numbering.
// The last one, "dpad", counts as a stick here.
bool isGamepadStick(int control) {
    return control >= LeftStick && control < GamepadControlCount;
}

const char* deviceName(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::Keyboard:
        return "Keyboard";
    case DeviceKind::Gamepad:
        return "Gamepad";
    case DeviceKind::Mouse:
        return "Mouse";
    case DeviceKind::Pointer:
        return "Pointer";
    case DeviceKind::Touchscreen:
        return "Touchscreen";
    }
    return "";
}
// Goes through deviceName, so the names are spelled in one place. A new device kind must also join
// this list or its paths will not be read.
std::optional<DeviceKind> deviceKind(std::string_view name) {
    for (DeviceKind k :
         {DeviceKind::Keyboard, DeviceKind::Gamepad, DeviceKind::Mouse, DeviceKind::Pointer, DeviceKind::Touchscreen})
        if (name == deviceName(k)) return k;
    return std::nullopt;
}
} // namespace controls

namespace {
std::optional<ControlPart> partOf(std::string_view s) {
    if (s == "x") return ControlPart::X;
    if (s == "y") return ControlPart::Y;
    if (s == "up") return ControlPart::Up;
    if (s == "down") return ControlPart::Down;
    if (s == "left") return ControlPart::Left;
    if (s == "right") return ControlPart::Right;
    return std::nullopt;
}
const char* partName(ControlPart p) {
    switch (p) {
    case ControlPart::X:
        return "x";
    case ControlPart::Y:
        return "y";
    case ControlPart::Up:
        return "up";
    case ControlPart::Down:
        return "down";
    case ControlPart::Left:
        return "left";
    case ControlPart::Right:
        return "right";
    // A whole control has no part name and falls through to the empty text.
    case ControlPart::Whole:
        break;
    }
    return "";
}
} // namespace

// The result is a view into the caller's text and must not outlive it. For "<Gamepad>/leftStick"
// the bracket closes at 8, so seven characters from 1 on give "Gamepad". Text without both
// brackets gives an empty view.
std::string_view devicePartOf(std::string_view path) {
    if (path.size() < 2 || path.front() != '<') return {};
    size_t close = path.find('>');
    if (close == std::string_view::npos) return {};
    return path.substr(1, close - 1);
}

std::optional<ControlAddress> parseControlPath(std::string_view path) {
    std::string_view devName = devicePartOf(path);
    auto kind = controls::deviceKind(devName);
    if (!kind) return std::nullopt;
    // The 2 stands for the brackets: "Gamepad" has 7 characters, so the rest starts at 9, on the
    // slash. The device was recognised above, so both brackets are known to be there.
    std::string_view rest = path.substr(devName.size() + 2);
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    rest.remove_prefix(1);
    ControlAddress a;
    a.device = *kind;
    switch (*kind) {
    case DeviceKind::Keyboard: {
        int k = Keyboard::keyIndex(rest);
        if (k < 0) return std::nullopt;
        a.control = k;
        return a;
    }
    case DeviceKind::Gamepad: {
        // The full name is tried first because "dpad/up" is a control of its own; splitting first
        // would turn it into a part of "dpad".
        int c = controls::gamepadControlIndex(rest);
        if (c >= 0) {
            a.control = c;
            return a;
        }
        // "leftStick/x", "rightStick/up": one part of a stick.
        size_t slash = rest.rfind('/');
        if (slash == std::string_view::npos) return std::nullopt;
        // For "leftStick/x" the slash is at 9, giving control "leftStick" and part X.
        // "leftTrigger/x" splits as well but is refused, since a trigger is no stick.
        c = controls::gamepadControlIndex(rest.substr(0, slash));
        auto part = partOf(rest.substr(slash + 1));
        if (c < 0 || !controls::isGamepadStick(c) || !part) return std::nullopt;
        a.control = c;
        a.part = *part;
        return a;
    }
    case DeviceKind::Mouse:
        // Only the three buttons have mouse paths; other names give no address.
        for (int i = 0; i < controls::PointerButtonCount; ++i)
            if (rest == controls::pointerNames[static_cast<size_t>(i)]) {
                a.control = i;
                return a;
            }
        return std::nullopt;
    case DeviceKind::Pointer:
    case DeviceKind::Touchscreen:
        // Both devices know the single control "press", stored as the primary button, while the
        // address keeps which device it was.
        if (rest != "press") return std::nullopt;
        a.control = controls::PrimaryButton;
        return a;
    }
    return std::nullopt;
}

// A part is written behind its stick, so the left stick with part X gives "<Gamepad>/leftStick/x".
// The up part of "dpad" gives "<Gamepad>/dpad/up", which reads back as the separate control of
// that name.
std::string controlPathOf(const ControlAddress& a) {
    std::string out = "<";
    out += controls::deviceName(a.device);
    out += ">/";
    switch (a.device) {
    case DeviceKind::Keyboard:
        out += Keyboard::keyName(a.control);
        break;
    case DeviceKind::Gamepad:
        out += controls::gamepadControlName(a.control);
        if (a.part != ControlPart::Whole) {
            out += '/';
            out += partName(a.part);
        }
        break;
    case DeviceKind::Mouse:
        // A number out of range leaves "<Mouse>/", which the parser refuses.
        out += a.control >= 0 && a.control < controls::PointerButtonCount
                   ? controls::pointerNames[static_cast<size_t>(a.control)]
                   : "";
        break;
    case DeviceKind::Pointer:
    case DeviceKind::Touchscreen:
        // The control number is not looked at, as these devices have one path each.
        out += "press";
        break;
    }
    return out;
}

} // namespace engine
