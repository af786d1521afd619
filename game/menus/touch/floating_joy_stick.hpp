#pragma once
// The floating stick of the touch controls' stick mode: the first finger put down on the left half of the
// screen brings the stick up under it, the knob follows that finger up to the stick's radius, and lifting
// the finger hides the stick again. On the hero controller's object; the controls' refresh enables it in
// stick mode only.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
struct FingerEvent;
}

namespace game {

class Joystick;

class FloatingJoyStick : public engine::Component {
public:
    engine::Vec2 JoystickSize{200, 200};
    engine::Ref<Joystick> joystick;
    int MovementFinger = -1; // slot of the finger that owns the stick; -1 for none

    static void describe(engine::TypeBuilder<FloatingJoyStick>& t);
    void onEnable() override;
    void onDisable() override;

    // Takes the stick of the touch-controls canvas.
    void LoadStick();

private:
    void FingerDown(const engine::FingerEvent& e);
    void FingerMove(const engine::FingerEvent& e);
    void FingerUp(const engine::FingerEvent& e);
    bool subscribed_ = false;
};

} // namespace game
