#pragma once
// The base of the on-screen controls: a screen rectangle (centre and size in pixels, origin at the
// bottom left) that hears pointer and finger events, and a control path of the virtual gamepad that it
// writes to.
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/input/control_path.hpp"

namespace engine {

class OnScreenControl : public Component {
public:
    std::string controlPath;
    Vec2 screenPosition;
    Vec2 size{100, 100};

    void onEnable() override;
    void onDisable() override;

    bool contains(Vec2 point) const;

    // From the input module: pointer -1 is the mouse, others are touch serials.
    virtual void pointerDownAt(int pointerId, Vec2 position) = 0;
    virtual void pointerMoveTo(int pointerId, Vec2 position) = 0;
    virtual void pointerUpAt(int pointerId, Vec2 position) = 0;

protected:
    void sendValue(float value);
    void sendValue(Vec2 value);
    // Back to rest when the control goes away.
    virtual void releaseControl() = 0;

private:
    // The path is read when a value is first sent with it, so data may set it after enabling.
    const std::optional<ControlAddress>& address();
    std::optional<ControlAddress> address_;
    std::string resolvedPath_;
    bool resolved_ = false;
};

} // namespace engine
