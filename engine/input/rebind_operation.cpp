/*
 * Takes one rebinding from Running to Completed or Canceled, with no way back. Controls are passed
 * to offer, which turns down excluded ones and writes the first accepted path as an override on
 * the action. The result is stored before the done callback runs, so the callback can read it.
 */
#include "engine/input/rebind_operation.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/input/input_action.hpp"

namespace engine {

RebindOperation::RebindOperation(InputAction* action, int bindingIndex)
    : action_(action), bindingIndex_(bindingIndex) {}

RebindOperation& RebindOperation::excludeDevice(std::string device) {
    // Stored without the angle brackets, because excluded compares with the bare device name:
    // <Mouse> becomes Mouse.
    if (device.size() > 2 && device.front() == '<' && device.back() == '>')
        device = device.substr(1, device.size() - 2);
    excludedDevices_.push_back(std::move(device));
    return *this;
}

RebindOperation& RebindOperation::excludePath(std::string path) {
    if (path.find('/') == std::string::npos) return excludeDevice(std::move(path));
    excludedPaths_.push_back(std::move(path));
    return *this;
}

RebindOperation& RebindOperation::onDone(Callback fn) {
    onDone_ = std::move(fn);
    return *this;
}
RebindOperation& RebindOperation::onAbort(Callback fn) {
    onAbort_ = std::move(fn);
    return *this;
}

void RebindOperation::call(Callback& fn) {
    if (!fn) return;
    try {
        // A std::exception thrown by the callback is logged here and does not reach the caller of
        // cancel or offer.
        fn(*this);
    } catch (const std::exception& e) {
        log::error(std::string("rebinding callback: ") + e.what());
    }
}

void RebindOperation::cancel() {
    if (!running()) return;
    state_ = State::Canceled;
    call(onAbort_);
}

void RebindOperation::release() {
    if (state_ == State::Running) state_ = State::Canceled;
    released_ = true;
    onDone_ = nullptr;
    onAbort_ = nullptr;
}

void RebindOperation::forget() {
    action_ = nullptr;
    if (state_ == State::Running) state_ = State::Canceled;
}

bool RebindOperation::excluded(const std::string& path, DeviceKind device) const {
    for (const std::string& d : excludedDevices_)
        if (d == controls::deviceName(device)) return true;
    // A prefix counts only when a slash follows it: excluding <Gamepad>/leftStick covers
    // <Gamepad>/leftStick/up but not <Gamepad>/leftStickPress.
    for (const std::string& p : excludedPaths_)
        if (path == p || (path.size() > p.size() && path.compare(0, p.size(), p) == 0 && path[p.size()] == '/'))
            return true;
    return false;
}

bool RebindOperation::offer(const std::string& path, DeviceKind device) {
    if (!running() || !action_ || excluded(path, device)) return false;
    int target = bindingIndex_;
    if (target < 0 || target >= action_->bindingCount()) {
        // No index: the first binding of that device kind, else the first plain binding.
        target = -1;
        int firstPlain = -1;
        for (int i = 0; i < action_->bindingCount(); ++i) {
            const InputBinding& b = action_->binding(i);
            if (b.isComposite) continue;
            if (firstPlain < 0) firstPlain = i;
            if (b.address && b.address->device == device) {
                target = i;
                break;
            }
        }
        // With bindings 0 composite, 1 keyboard and 2 gamepad, a gamepad control goes to 2 and a
        // mouse control falls back to 1.
        if (target < 0) target = firstPlain;
    }
    selected_ = path;
    // The operation completes even when no binding can take the path; bound_ then stays -1.
    state_ = State::Completed;
    if (target >= 0) {
        action_->applyOverride(target, path);
        bound_ = target;
    } else {
        log::warning("Rebinding '" + action_->fullName() + "': the action has no binding to take '" + path + "'");
    }
    call(onDone_);
    return true;
}

} // namespace engine
