#pragma once
// The gamepad panel of the pause menu's control settings.
#include "game/menus/touch/controls_panel.hpp"

namespace game {

class SettingGamePadControls : public ControlsPanel {
public:
    static void describe(engine::TypeBuilder<SettingGamePadControls>& t) { describePanel(t); }
};

} // namespace game
