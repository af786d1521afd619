#pragma once
// An interactive rebinding: listens during the input phase for the first control the player actuates
// that is not excluded, and makes it the override path of the action's binding.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/control_path.hpp"

namespace engine {

class InputAction;

class RebindOperation {
public:
    enum class State { Running, Completed, Canceled };
    using Callback = std::function<void(RebindOperation&)>;

    RebindOperation(InputAction* action, int bindingIndex);

    // "Keyboard", "Mouse", "Gamepad" (or "<Keyboard>").
    RebindOperation& excludeDevice(std::string device);
    // A control path ("<Gamepad>/start"); also covers the control's parts. A bare device name excludes it.
    RebindOperation& excludePath(std::string path);
    RebindOperation& onDone(Callback fn);
    RebindOperation& onAbort(Callback fn);

    // Stops a running operation; onAbort runs.
    void cancel();
    // Frees the operation: a running one stops without callbacks.
    void release();

    State state() const { return state_; }
    bool running() const { return state_ == State::Running && !released_; }
    bool completed() const { return state_ == State::Completed; }
    bool canceled() const { return state_ == State::Canceled; }
    bool released() const { return released_; }
    InputAction* action() const { return action_; }
    // The control that completed it, and the binding that took it.
    const std::string& selectedPath() const { return selected_; }
    int boundIndex() const { return bound_; }

    bool excluded(const std::string& path, DeviceKind device) const;
    // The input phase's side: a control actuated this frame; true when it completed the operation.
    bool offer(const std::string& path, DeviceKind device);
    // The action went away with its set.
    void forget();

private:
    void call(Callback& fn);

    InputAction* action_;
    int bindingIndex_;
    std::vector<std::string> excludedDevices_;
    std::vector<std::string> excludedPaths_;
    Callback onDone_, onAbort_;
    State state_ = State::Running;
    bool released_ = false;
    std::string selected_;
    int bound_ = -1;
};

} // namespace engine
