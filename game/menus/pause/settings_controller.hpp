#pragma once
// The pause menu's buttons, on the scene's GameManager object: the sub-menus, god mode, the switch
// between the two touch layouts, the control-layout editors, the notice and the three confirmation
// panels (quit, reload the level, go to the main menu). Opening and closing the box itself is the
// manager's.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Button;
class StateAnimator;
} // namespace engine

namespace game {

class GameManager;
class GlobalVarsInGame;

class SettingsController : public engine::Component {
public:
    // Seconds of real time a dismissed confirmation panel stays before it is hidden.
    static constexpr double kPanelHideDelay = 0.1;

    engine::Ref<GameManager> gM;
    engine::Ref<GlobalVarsInGame> globalVarsInGame;
    engine::Ref<engine::Button> btngodMode;
    engine::Ref<engine::Object> canvasPause;
    engine::Ref<engine::Object> panelPause;
    engine::Ref<engine::Object> panelQuit, panelReloadLvl, panelGoToMainMenu;
    engine::Ref<engine::Object> soundMenu, languageMenu, controlsMenu;
    engine::Ref<engine::Object> advert;
    engine::Ref<engine::Object> canvasControlSettingsAndr, canvasControlSettingsGpad, canvasControlSettingsKbrd;
    bool showGamePadScheme = false;
    bool prevShowGamePadScheme = false;
    engine::Ref<engine::StateAnimator> animationPanelQuit, animationPanelReload, animationGoToMainMenu;
    engine::Ref<engine::Object> btnPersonalizeCtl, CanvasControls;

    static void describe(engine::TypeBuilder<SettingsController>& t);

    void wake() override;
    void frame() override;

    void BtnContinue();
    void BtnReturnToMenuPause();
    void BtnGodMode();
    void BtnSoundMenu();
    void BtnLangMenu();
    void BtnControlMenu();
    void BtnControls();
    void PersonalizeControls();
    void Advert();
    void BtnQuit();
    void BtnReloadLevel();
    void BtnGoToMainMenu();
    void BtnQuitFinishApp();
    void BtnNoExit();
    void BtnNoReload();
    void BtnConfirmReload();
    void BtnNotGoMainMenu();
    void BtnGoMainMenu();

private:
    GameManager* manager();
    void openSubMenu(const engine::Ref<engine::Object>& menu);
    void openPanel(const engine::Ref<engine::Object>& panel, const engine::Ref<engine::StateAnimator>& anim);
    void hideSubMenus();
    // Dismisses a confirmation panel back to the main panel.
    void backFromPanel(const engine::Ref<engine::Object>& panel, const engine::Ref<engine::StateAnimator>& anim);
    // The confirmed paths leave the menu with time running before the scene changes.
    void leaveMenu(const engine::Ref<engine::StateAnimator>& anim);
    engine::Routine hidePanelLater(engine::Ref<engine::Object> panel);
    engine::Object* editorFor();
};

} // namespace game
