#pragma once
// The touch layout editor: its own copies of the five on-screen controls, which the player drags one at a
// time with one finger (the arrows on the left half of the screen, the buttons on the right half), then
// saves to the stored layout or puts back on their defaults. A single instance kept across scenes with
// the other control-settings canvases; shown from the pause menu, and while shown it marks that a
// control-settings canvas is open.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Object;
struct FingerEvent;
} // namespace engine

namespace game {

class GameManager;
class GlobalVarsInGame;
class StoreAndRestoreDefaultCont;

class SettingTouchControls : public engine::Component {
public:
    static constexpr int kReleasedTouchId = 99;

    static engine::Ref<SettingTouchControls> inst;
    engine::Ref<SettingTouchControls> _settingTouchControls;

    engine::Ref<engine::Object> arrows, btnJump, btnRun, btnHit, btnShield;
    engine::Ref<engine::Object> canvasPause;

    // A finger down: its slot and the serial of its touch.
    struct FingerDown {
        int index = 0;
        int touchId = 0;
    };
    std::vector<FingerDown> allFingers;
    int MovementFinger = -1; // slot of the finger whose moves count; -1 for none
    int fingerBtnTouchId = 0;
    bool btnSelected = false;
    engine::Ref<engine::Object> currentSelected;

    engine::Ref<GlobalVarsInGame> globalVars;
    engine::Ref<GameManager> gM;
    engine::Ref<StoreAndRestoreDefaultCont> storeDefCont;

    static void describe(engine::TypeBuilder<SettingTouchControls>& t);

    void wake() override;
    void onEnable() override;
    void onDisable() override;

    // Shows or hides the editor (its canvas and itself); the pause menu's control settings open it.
    void Show(bool shown);

    // Lays the editor's controls out from the stored layout; the scene manager calls it once per opening.
    void LoadDelayedPositions();
    // The editor's buttons.
    void SaveCurrentVals();
    void RestoreVals();
    void ArrowsSelected();
    void JumpSelected();
    void RunSelected();
    void HitSelected();
    void ShieldSelected();
    // Writes the six strings of one control's rectangle under one key prefix (not flushed).
    void ParseToJsonAndSave(engine::Object* tmpGo, const char* nameToSave);

private:
    void Select(const engine::Ref<engine::Object>& control);
    void FingerDownEvent(const engine::FingerEvent& e);
    void FingerMoveEvent(const engine::FingerEvent& e);
    void FingerUpEvent(const engine::FingerEvent& e);
    bool subscribed_ = false;
};

} // namespace game
