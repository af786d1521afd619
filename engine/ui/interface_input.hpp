#pragma once
// Hands the devices to the interface: keyboard arrows, pad d-pads and left sticks move the selection,
// enter or space and a pad's south button submit, escape and the east button cancel. Without one in the
// scene, menus hear no keyboard or pad; the pointer and every touch reach the interface on their own.
#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"

namespace engine {

class Ui;

class InterfaceInput : public Component {
public:
    // A stick moves the selection once each time it leaves the middle past this.
    float stickThreshold = 0.5f;

    static void describe(TypeBuilder<InterfaceInput>& t);

    void frame() override;

private:
    void routeMoves(Ui& ui);

    bool stickOut_ = false;
};

} // namespace engine
