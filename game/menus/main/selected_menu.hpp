#pragma once
// The main menu's highlight: the selected button's bool ("selTuto", "selStart", "selOpt", "selQuit") is the
// only one set on the menu canvas's state machine.
#include <string>

#include "engine/anim/state_animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class NavigatorUIController;
class SoundManager;

class SelectedMenu : public engine::Component {
public:
    engine::Ref<engine::Object> cMainMenu;
    engine::Ref<engine::StateAnimator> animMainCanvas;
    engine::Ref<engine::Object> btnTuto;
    engine::Ref<engine::Object> btnStart;
    engine::Ref<engine::Object> btnOpt;
    engine::Ref<engine::Object> btnQuit;
    engine::Ref<NavigatorUIController> navContr;
    engine::Ref<engine::Object> _currentSel;
    engine::Ref<engine::Object> tmpSelected;
    engine::Ref<SoundManager> soundManager;

    static void describe(engine::TypeBuilder<SelectedMenu>& t);

    void begin() override;

    void NewSelected(engine::Ref<engine::Object> gameObject);
    void Selection(engine::Ref<engine::Object> currentSel, bool now);
    void SelTuto();
    void SelStart();
    void SelOpt();
    void SelQuit();
    void AmplifySelectedBtn() {}
    void OnStart();

private:
    void lookUp();
    // Sets `on` true and the other three false; false when the state machine is missing.
    bool highlight(const char* on);
};

} // namespace game
