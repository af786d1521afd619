#pragma once
// The on-screen touch controls' canvas "CanvasControls": a single instance kept across scenes, shown only
// while touch is the device in use and no menu, item menu or control-settings canvas is open (and never
// in "Intro"); it switches between the arrow buttons and the floating stick and lays the controls out
// from the player's stored layout each time it is shown.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
class ImageView;
} // namespace engine

namespace game {

class FloatingJoyStick;
class GameManager;
class PlayersController;
class StoreAndRestoreDefaultCont;

class PersonalizeControls : public engine::Component {
public:
    static engine::Ref<PersonalizeControls> inst;
    engine::Ref<PersonalizeControls> _personalizeControls;

    engine::Ref<engine::Object> stick;
    engine::Ref<engine::Object> btnJump, btnHit, btnRun, arrows;
    engine::Ref<engine::Object> pauseBtn;
    engine::Ref<GameManager> gM;
    engine::Ref<PlayersController> pContr;
    engine::Ref<FloatingJoyStick> fJoystick;
    std::string scene;
    engine::Ref<StoreAndRestoreDefaultCont> storeDefCont;

    static void describe(engine::TypeBuilder<PersonalizeControls>& t);
    void begin() override;
    void onEnable() override;

    // Shows or hides the canvas by the device in use and the menus open, and lays it out.
    void ShowHideUIControls();
    // After a scene load: fresh references, then a refresh; a failure is logged, never thrown.
    void LoadControl();
    void StartUp();
    void CheckControls();

private:
    // Logs a missing piece once per kind, so a broken canvas does not flood the log.
    void missing(const char* what);
    std::string reported_;
};

} // namespace game
