/*
 * Registers a screen rectangle with the input module while it is enabled and passes the values of
 * derived controls on to the virtual gamepad. The control path is parsed at the first send and
 * again once its text has changed.
 */
#include "engine/input/on_screen_control.hpp"

#include <cmath>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"

namespace engine {

void OnScreenControl::onEnable() {
    app().module<Input>().addOnScreen(*this);
}

const std::optional<ControlAddress>& OnScreenControl::address() {
    if (resolved_ && resolvedPath_ == controlPath) return address_;
    resolved_ = true;
    resolvedPath_ = controlPath;
    address_ = parseControlPath(controlPath);
    if (!address_ || address_->device != DeviceKind::Gamepad) {
        log::warning(typeName() + " on '" + object().path() + "': '" + controlPath +
                     "' is not a gamepad control; it sends nothing");
        // resolvedPath_ keeps the rejected text, so the warning comes once per change of path and
        // not with each send.
        address_.reset();
    }
    return address_;
}

void OnScreenControl::onDisable() {
    // The control goes back to rest first, while it is still registered with the input module.
    releaseControl();
    app().module<Input>().removeOnScreen(*this);
}

bool OnScreenControl::contains(Vec2 p) const {
    return std::fabs(p.x - screenPosition.x) <= size.x * 0.5f && std::fabs(p.y - screenPosition.y) <= size.y * 0.5f;
}

void OnScreenControl::sendValue(float value) {
    if (const auto& a = address()) app().module<Input>().virtualGamepad().write(*a, value);
}
void OnScreenControl::sendValue(Vec2 value) {
    if (const auto& a = address()) app().module<Input>().virtualGamepad().write(*a, value);
}

} // namespace engine
