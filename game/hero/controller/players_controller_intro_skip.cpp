// The hero controller's start input and the intro's hold-to-skip: holding the start input (or a finger,
// through the intro's touch handler) fills the skip bar, and holding past the limit skips the film.
#include <algorithm>
#include <exception>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image_view.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/menus/intro/skip_time_line.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

// The bar is full after half a second of holding.
constexpr float kBarFillRate = 2;

} // namespace

void PlayersController::StartButton() {
    const std::string& sceneName = world().activeScene().name;
    if (sceneName != "Intro" && !G::settingControlCanvasOpened && !G::advert) {
        try {
            if (!gM) gM = world().findFirst<GameManager>();
            if (G::inMenus) {
                gM->UnpauseBtn();
                DisableMenuItems();
            } else if (sceneName != "MainMenu") {
                gM->PauseBtn();
            }
        } catch (const std::exception& e) {
            engine::log::error(std::string("PlayersController.StartButton: ") + e.what());
        }
    }
    if (sceneName == "Intro") {
        countSkipIntroTimer = true;
        if (skipping) skipping->setOwnActive(true);
    }
    if (G::settingControlCanvasOpened) {
        CloseSettingControls();
        if (!gM) gM = world().findFirst<GameManager>();
        if (gM) gM->PauseBtn();
    }
}

void PlayersController::SkipIntroTimer() {
    if (!countSkipIntroTimer) return;
    skipIntroTimer += static_cast<float>(app().clock().frameDt());
    if (!skipped && SkippingBarFill)
        SkippingBarFill->setFillAmount(std::clamp(kBarFillRate * skipIntroTimer, 0.0f, 1.0f));
    if (skipIntroTimer <= skipIntroTimerLimit) return;
    if (engine::Ref<SkipTimeLine> skipper = world().findFirst<SkipTimeLine>()) skipper->SkipToTime();
    skipped = true;
}

void PlayersController::CancelSkipIntro() {
    engine::log::info("cancel skip intro");
    if (skipping) skipping->setOwnActive(false);
    countSkipIntroTimer = false;
    skipIntroTimer = 0;
}

} // namespace game
