/*
 * Keeps the last stick position and, once per frame, turns it into a button selection. The stick
 * callbacks only store or clear the input; frame() computes the angle, asks for the shown button
 * of that sector and selects it when it differs from the last one.
 */
#include "game/hero/weapons/radial_menu_navigation.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"

namespace game {

void RadialMenuNavigation::describe(engine::TypeBuilder<RadialMenuNavigation>& t) {
    t.field("radialButtons", &RadialMenuNavigation::radialButtons)
        .field("inputThreshold", &RadialMenuNavigation::inputThreshold)
        .field("currentIndex", &RadialMenuNavigation::currentIndex)
        .method("OnRightStickReleased", &RadialMenuNavigation::OnRightStickReleased);
}

void RadialMenuNavigation::OnRightStickMoved(engine::Vec2 input) {
    char text[96];
    std::snprintf(text, sizeof text, "Right stick moved: (%.2f, %.2f)", input.x, input.y);
    engine::log::info(text);
    rightStickInput = input;
}

void RadialMenuNavigation::OnRightStickReleased() {
    rightStickInput = {};
}

void RadialMenuNavigation::frame() {
    if (radialButtons.empty() || rightStickInput.length() <= inputThreshold) return;
    // Negating x puts 0 at the left and makes the angle grow clockwise: left gives 0, up 90, right
    // 180, and down gives -90, which the next line turns into 270.
    float angle = engine::mathf::atan2Deg(rightStickInput.y, -rightStickInput.x);
    if (angle < 0) angle += 360;
    const int index = GetActiveButtonIndexFromAngle(angle);
    if (index < 0 || index == currentIndex) return;
    currentIndex = index;
    radialButtons[static_cast<size_t>(index)]->select();
}

bool RadialMenuNavigation::shown(int index) const {
    if (index < 0 || index >= static_cast<int>(radialButtons.size())) return false;
    const engine::Ref<engine::Button>& button = radialButtons[static_cast<size_t>(index)];
    return button && button->object().activeInTree();
}

int RadialMenuNavigation::GetActiveButtonIndexFromAngle(float angle) const {
    const int n = static_cast<int>(radialButtons.size());
    if (n == 0) return -1;
    const float sectorSize = 360.0f / static_cast<float>(n);
    // With 8 buttons a sector is 45 degrees, so 100 falls in sector 2. The clamp keeps an angle
    // rounded up to 360 in the last sector.
    const int sector = std::clamp(static_cast<int>(std::floor(angle / sectorSize)), 0, n - 1);
    // Either of the two sectors leads to whichever button is shown; the first wins if both are.
    if (sector == kSharedFirst || sector == kSharedSecond) {
        if (shown(kSharedFirst)) return kSharedFirst;
        if (shown(kSharedSecond)) return kSharedSecond;
        return -1;
    }
    return shown(sector) ? sector : -1;
}

} // namespace game
