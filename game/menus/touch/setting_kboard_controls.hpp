#pragma once
// The keyboard panel of the pause menu's control settings.
#include "game/menus/touch/controls_panel.hpp"

namespace game {

class SettingKboardControls : public ControlsPanel {
public:
    static void describe(engine::TypeBuilder<SettingKboardControls>& t) { describePanel(t); }
};

} // namespace game
