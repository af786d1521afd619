#pragma once
// An on-screen stick: the first pointer or finger put down on it owns it; its offset from the centre,
// over the movement range and at most 1 long, goes to the stick of the virtual gamepad.
#include "engine/input/on_screen_control.hpp"

namespace engine {

class TouchStick : public OnScreenControl {
public:
    float movementRange = 50; // pixels from the centre to full tilt

    TouchStick() { controlPath = "<Gamepad>/leftStick"; }
    static void describe(TypeBuilder<TouchStick>& t);

    // For interface code that drives the stick itself.
    void setStick(Vec2 value);
    Vec2 value() const { return value_; }
    bool owned() const { return owner_ != kNoOwner; }

    void pointerDownAt(int pointerId, Vec2 position) override;
    void pointerMoveTo(int pointerId, Vec2 position) override;
    void pointerUpAt(int pointerId, Vec2 position) override;

protected:
    void releaseControl() override;

private:
    static constexpr int kNoOwner = -2;
    int owner_ = kNoOwner;
    Vec2 value_;
};

} // namespace engine
