#pragma once
// A control scheme: the binding group it selects and the devices it takes, each required or optional.
#include <string>
#include <vector>

namespace engine {

struct ControlScheme {
    struct Device {
        std::string path; // "<Gamepad>"
        bool optional = false;
        bool operator==(const Device&) const = default;
    };
    std::string name;
    std::string bindingGroup;
    std::vector<Device> devices;
    bool operator==(const ControlScheme&) const = default;
};

} // namespace engine
