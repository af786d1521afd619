#pragma once
// The highlight of the pause menu's focused button: one bool of the pause box's animator per button,
// named like the button's object; exactly the focused one is set.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class StateAnimator;
}

namespace game {

class SettingsSelectedMenu : public engine::Component {
public:
    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<engine::Object> btnGodUI, btnControlsUI, btnENG, btnCAT, btnESP, btnZHO, btnContinue;

    static void describe(engine::TypeBuilder<SettingsSelectedMenu>& t);

    // Highlights the button that has the focus now.
    void OnStart();
    void NewSelected(engine::Ref<engine::Object> selected);
    void Selection(engine::Ref<engine::Object> currentSel, bool now);
    void ActiveBtn(const std::string& name);
};

} // namespace game
