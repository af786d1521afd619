/*
 * Ties the component classes for player controls, touch buttons and touch sticks to the names they
 * are registered under.
 */
#include "engine/input/input_components.hpp"

#include "engine/input/player_controls.hpp"
#include "engine/input/touch_button.hpp"
#include "engine/input/touch_stick.hpp"

namespace engine {

void registerInputComponents() {
    registerComponent<PlayerControls>("PlayerControls");
    registerComponent<TouchButton>("TouchButton");
    registerComponent<TouchStick>("TouchStick");
}

} // namespace engine
