#pragma once
// Hands the devices to the interface: keyboard arrows, pad d-pads and left sticks move the selection,
// enter or space and a pad's south button submit, escape and the east button cancel, and the pointer (touches
// too, when it says so) is delivered as pointer events. Without one in the scene, menus hear no device.
#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"

namespace engine {

class Ui;

class InterfaceInput : public Component {
public:
    // Touches drive the pointer, so a tap presses the widget under it.
    bool touchesAsPointer = true;
    // A stick moves the selection once each time it leaves the middle past this.
    float stickThreshold = 0.5f;

    static void describe(TypeBuilder<InterfaceInput>& t);

    void onEnable() override;
    void frame() override;

private:
    void routeMoves(Ui& ui);
    void routePointer(Ui& ui);

    bool stickOut_ = false;
    bool pointerSeen_ = false;
    Vec2 pointerAt_;
};

} // namespace engine
