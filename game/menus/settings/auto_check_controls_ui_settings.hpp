#pragma once
// Stand-in for the controls sub-menu's labels until the settings panels land: relabelling does nothing yet.
#include "engine/core/component.hpp"

namespace game {

class AutoCheckControlsUISettings : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AutoCheckControlsUISettings>& t) {}
    void CheckTxtAndBtns() {}
    void ChangeBntUITxt(bool showGamePadScheme) {}
};

} // namespace game
