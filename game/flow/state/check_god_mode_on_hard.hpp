#pragma once
// On the pause menu's god-mode button: outside easy mode it switches god mode off and makes the button
// unusable each time it is enabled, so god mode is offered in easy mode only.
#include "engine/core/component.hpp"

namespace game {

class CheckGodModeOnHard : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CheckGodModeOnHard>& t) {}
    void onEnable() override;
};

} // namespace game
