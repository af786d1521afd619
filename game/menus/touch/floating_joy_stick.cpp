/*
 * Turns touchscreen finger events into calls on a Joystick. FingerDown claims a finger by storing
 * its slot in MovementFinger, FingerMove and FingerUp ignore other slots, and a lift or onDisable
 * gives the claim up. The event handlers are attached between onEnable and onDisable, with
 * subscribed_ keeping touch.enable() and touch.disable() paired.
 */
#include "game/menus/touch/floating_joy_stick.hpp"

#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/rect_placement.hpp"
#include "game/menus/touch/joystick.hpp"
#include "game/menus/touch/personalize_controls.hpp"

namespace game {

namespace {
// Below this length an offset has no direction.
constexpr float kNoDirection = 0.00001f;
} // namespace

void FloatingJoyStick::describe(engine::TypeBuilder<FloatingJoyStick>& t) {
    t.field("JoystickSize", &FloatingJoyStick::JoystickSize).method("LoadStick", &FloatingJoyStick::LoadStick);
}

void FloatingJoyStick::onEnable() {
    if (!joystick) LoadStick();
    if (subscribed_) return;
    engine::Touchscreen& touch = app().module<engine::Input>().touch();
    touch.enable();
    touch.fingerDown().add(*this, &FloatingJoyStick::FingerDown);
    touch.fingerMove().add(*this, &FloatingJoyStick::FingerMove);
    touch.fingerUp().add(*this, &FloatingJoyStick::FingerUp);
    subscribed_ = true;
}

void FloatingJoyStick::onDisable() {
    // Its finger's lift will not be heard: let the stick go now, or it would stay owned for good.
    if (MovementFinger >= 0) {
        MovementFinger = -1;
        if (joystick) {
            // Released before it is hidden, so the knob is already centred when the stick next
            // comes up.
            joystick->Release();
            joystick->object().setOwnActive(false);
        }
    }
    if (!subscribed_) return;
    engine::Touchscreen& touch = app().module<engine::Input>().touch();
    touch.fingerDown().remove(*this, &FloatingJoyStick::FingerDown);
    touch.fingerMove().remove(*this, &FloatingJoyStick::FingerMove);
    touch.fingerUp().remove(*this, &FloatingJoyStick::FingerUp);
    touch.disable();
    subscribed_ = false;
}

// Leaves joystick as it was when the canvas or its stick is not there yet; FingerDown tries again
// on the next touch.
void FloatingJoyStick::LoadStick() {
    PersonalizeControls* controls = PersonalizeControls::inst.get();
    if (controls && controls->stick) joystick = controls->stick->get<Joystick>();
}

void FloatingJoyStick::FingerDown(const engine::FingerEvent& e) {
    if (!joystick) LoadStick();
    if (!joystick || MovementFinger >= 0) return;
    // The right half of the screen is left to the buttons.
    const int half = app().settings().screenWidth / 2;
    // The middle itself counts as left: with a width of 1920, x = 960 brings the stick up and x =
    // 961 does not.
    if (e.screenPosition.x > static_cast<float>(half)) return;
    MovementFinger = e.index;
    joystick->object().setOwnActive(true);
    if (engine::RectPlacement* rect = joystick->joyStickObj.get()) {
        rect->size = JoystickSize;
        rect->setScreenPosition(e.screenPosition);
    }
}

// Clamps the knob to a circle but keeps its direction. With JoystickSize.x = 200 the radius is
// 100, so an offset of (300, 0) becomes (100, 0), a full tilt. The kNoDirection test matters for a
// stick of almost no size, where the division would be by nearly zero.
void FloatingJoyStick::FingerMove(const engine::FingerEvent& e) {
    if (e.index != MovementFinger || !joystick || !joystick->joyStickObj) return;
    engine::Vec2 offset = e.screenPosition - joystick->joyStickObj->offset;
    const float radius = JoystickSize.x / 2;
    if (offset.length() > radius) {
        const float length = offset.length();
        const engine::Vec2 direction = length <= kNoDirection ? engine::Vec2{} : offset / length;
        offset = direction * radius;
    }
    joystick->SetKnob(offset, radius);
}

void FloatingJoyStick::FingerUp(const engine::FingerEvent& e) {
    if (e.index != MovementFinger) return;
    MovementFinger = -1;
    if (!joystick) return;
    joystick->Release();
    joystick->object().setOwnActive(false);
}

} // namespace game
