/*
 * Once per frame, turns key and gamepad input into moves, submits and cancels on the interface
 * module. Keys and buttons act in the frame they go down, while sticks are levels and need a
 * remembered flag, shared by all pads, to act once per push.
 */
#include "engine/ui/interface_input.hpp"

#include <cmath>

#include "engine/app/application.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui.hpp"

namespace engine {

void InterfaceInput::describe(TypeBuilder<InterfaceInput>& t) {
    t.field("stickThreshold", &InterfaceInput::stickThreshold);
}

void InterfaceInput::frame() {
    Ui& ui = app().module<Ui>();
    routeMoves(ui);
}

void InterfaceInput::routeMoves(Ui& ui) {
    Input& input = app().module<Input>();
    const Keyboard& keys = input.keyboard();
    if (keys.pressedThisFrame("upArrow")) ui.move(MoveDirection::Up);
    if (keys.pressedThisFrame("downArrow")) ui.move(MoveDirection::Down);
    if (keys.pressedThisFrame("leftArrow")) ui.move(MoveDirection::Left);
    if (keys.pressedThisFrame("rightArrow")) ui.move(MoveDirection::Right);
    if (keys.pressedThisFrame("enter") || keys.pressedThisFrame("space")) ui.submit();
    if (keys.pressedThisFrame("escape")) ui.cancel();

    // Gathers whether a stick is out in this frame; stickOut_ still holds the answer from the
    // frame before.
    bool stickOut = false;
    for (const Gamepad* pad : input.gamepads()) {
        if (pad->pressedThisFrame(controls::DpadUp)) ui.move(MoveDirection::Up);
        if (pad->pressedThisFrame(controls::DpadDown)) ui.move(MoveDirection::Down);
        if (pad->pressedThisFrame(controls::DpadLeft)) ui.move(MoveDirection::Left);
        if (pad->pressedThisFrame(controls::DpadRight)) ui.move(MoveDirection::Right);
        if (pad->pressedThisFrame(controls::ButtonSouth)) ui.submit();
        if (pad->pressedThisFrame(controls::ButtonEast)) ui.cancel();
        const Vec2 s = pad->leftStick();
        // The axes are tested separately, so with a threshold of 0.5 a stick at (0.4, 0.4) still
        // counts as centred.
        if (std::fabs(s.x) < stickThreshold && std::fabs(s.y) < stickThreshold) continue;
        stickOut = true;
        // One step per push: a held stick does not run through the whole menu.
        if (stickOut_) continue;
        // The larger axis decides and a tie goes to the vertical one: (0.6, -0.8) moves down.
        if (std::fabs(s.y) >= std::fabs(s.x))
            ui.move(s.y > 0 ? MoveDirection::Up : MoveDirection::Down);
        else
            ui.move(s.x > 0 ? MoveDirection::Right : MoveDirection::Left);
        // Set at once so that another pad pushed in the same frame adds no second move.
        stickOut_ = true;
    }
    // The flag clears only when no pad has its stick out, so a second stick pushed while the first
    // is held moves nothing.
    stickOut_ = stickOut;
}

} // namespace engine
