#pragma once
// An on-screen button of the touch controls: 1 to its control of the on-screen gamepad while a finger is
// on it (pressing, or sliding onto it), 0 when the finger slides off or lifts. Its area is its widget's
// rectangle wherever the layout puts it, and nothing while its canvas is hidden.
#include "engine/input/touch_button.hpp"

namespace game {

class OnScreenButtonOverride : public engine::TouchButton {
public:
    static void describe(engine::TypeBuilder<OnScreenButtonOverride>& t);

    void pointerDownAt(int pointerId, engine::Vec2 position) override;
    void pointerMoveTo(int pointerId, engine::Vec2 position) override;
    void pointerUpAt(int pointerId, engine::Vec2 position) override;

private:
    void followWidget();
};

} // namespace game
