#pragma once
// Steers the radial item menu with the right stick: the stick's direction picks the button of that
// sector, clockwise from the left. Places 3 and 4 share one sector, since only one of their two buttons
// (the torch or the lantern) is ever shown.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Button;
}

namespace game {

class RadialMenuNavigation : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RadialMenuNavigation>& t);

    std::vector<engine::Ref<engine::Button>> radialButtons;
    float inputThreshold = 0.5f;
    engine::Vec2 rightStickInput;
    // The button the stick selected last; none yet.
    int currentIndex = -1;

    void frame() override;
    void OnRightStickMoved(engine::Vec2 input);
    void OnRightStickReleased();
    // The place of the shown button in the sector of that angle (0 = left, 90 = up), or -1.
    int GetActiveButtonIndexFromAngle(float angle) const;

    // The two places that share one sector.
    static constexpr int kSharedFirst = 3, kSharedSecond = 4;

private:
    bool shown(int index) const;
};

} // namespace game
