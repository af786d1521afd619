#pragma once
// The floating stick's picture and control: its own screen rectangle and its knob, a child rectangle whose
// offset from the stick's centre, over the stick's radius, goes to the stick of the on-screen gamepad.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class RectPlacement;
}

namespace game {

class Joystick : public engine::Component {
public:
    engine::Ref<engine::RectPlacement> joyStickObj;
    engine::Ref<engine::RectPlacement> Knob;
    std::string controlPath = "<Gamepad>/leftStick";

    static void describe(engine::TypeBuilder<Joystick>& t);
    void wake() override;
    void onDisable() override;

    // Puts the knob at this offset from the centre and tilts the stick by offset / radius.
    void SetKnob(engine::Vec2 offset, float radius);
    // Knob back to the centre, stick at rest.
    void Release();

private:
    void send(engine::Vec2 value);
};

} // namespace game
