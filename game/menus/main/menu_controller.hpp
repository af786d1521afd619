#pragma once
// The title menu's four buttons (tutorial, start, options, quit): they scale in each time the menu canvas
// shows, stay out of reach of gamepad and keyboard navigation for their first two seconds, and lead through
// the loading screen to the tutorial or the save-slot hub, to the pause menu, or out of the program.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/selectable.hpp"

namespace game {

class LoadingScene;
class SoundManager;

class MenuController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> buttons;
    // Each button's own navigation, kept while the menu holds navigation off.
    engine::Navigation customNavTuto;
    engine::Navigation customNavStart;
    engine::Navigation customNavOptions;
    engine::Navigation customNavExit;
    engine::Ref<engine::Object> canvasDemo;
    bool isLoading = false;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<LoadingScene> loadingScene;

    static void describe(engine::TypeBuilder<MenuController>& t);

    void onEnable() override;

    void BtnTuto();
    void BtnStart();
    void BtnOptions();
    void BtnFinishApp();

    void ShowButtons();
    void ShowOffButtons();
    void DisableBtnNavControls();
    void EnableBtnNavDelayed();
    void FirstSelectedButton();
    void LoadTuto();
    void LoadChooseMenu();
    void Options();
    void ShowDemoEnding(bool _fadeIn);
    engine::Routine ExitApp();

private:
    engine::Navigation* savedNavigationOf(const std::string& buttonName);
    void leaveFor(const char* loadMethod);
    void loadThroughLoadingScreen(const std::string& sceneName);
    void restoreForNewBeginning(bool tutorial);
};

} // namespace game
