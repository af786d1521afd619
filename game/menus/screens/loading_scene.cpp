/*
 * Runs a scene change as a routine that outlives the call starting it. LoadScene() and
 * LoadSceneAsync() both end in loadRoutine(), which shows the screen, starts the load, fades the
 * music and then polls the operation once a frame to move the bar. A load that finishes without
 * changing the active scene closes the screen again.
 */
#include "game/menus/screens/loading_scene.hpp"

#include <algorithm>
#include <exception>

#include "engine/audio/sound_source.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

void LoadingScene::describe(engine::TypeBuilder<LoadingScene>& t) {
    t.field("LoadingScreen", &LoadingScene::LoadingScreen)
        .field("LoadingBarFill", &LoadingScene::LoadingBarFill)
        .field("soundManager", &LoadingScene::soundManager)
        .field("gameManager", &LoadingScene::gameManager)
        .method("LoadScene", &LoadingScene::LoadScene)
        .method("LoadSceneAsync", &LoadingScene::LoadSceneAsync);
}

void LoadingScene::LoadScene(const std::string& sceneName) {
    LoadSceneAsync(sceneName);
}

void LoadingScene::LoadSceneAsync(const std::string& sceneName) {
    startRoutine(loadRoutine(sceneName));
}

float LoadingScene::fillFor(float progress) {
    // Progress 0.25 gives 0.5, and 0.8 gives 1.6, which is clamped to 1.
    return std::clamp(progress * 2.0f, 0.0f, 1.0f);
}

void LoadingScene::fadeOutMusic() {
    // An exception from the sound side is logged and stops here, so loadRoutine() goes on to its
    // progress loop.
    try {
        soundManager = world().findFirst<SoundManager>();
        engine::Ref<engine::SoundSource> music = soundManager->GetMusicAudioSource();
        if (music->isPlaying()) soundManager->FadeOut(0.5f);
    } catch (const std::exception& e) {
        engine::log::error(std::string("LoadingScene: the music is not faded out: ") + e.what());
    }
}

// The name is taken by value because the routine still compares it after suspending, when the
// caller's string may be gone.
engine::Routine LoadingScene::loadRoutine(std::string sceneName) {
    sceneName_ = sceneName;
    if (LoadingScreen)
        LoadingScreen->setOwnActive(true);
    else
        engine::log::warning("LoadingScene on '" + object().name() + "': no loading screen set");
    operation_ = world().loadAsync(sceneName);
    fadeOutMusic();
    while (true) {
        // A later load took over; the bar is its business now.
        if (operation_->cancelled()) co_return;
        // Checked before the bar is touched, so a finished load ends the routine without another
        // fill update.
        if (operation_->done()) {
            // Still here after the switch: the scene could not be loaded, so the game goes on in this one.
            if (world().activeScene().name != sceneName) {
                engine::log::error("LoadingScene: '" + sceneName + "' did not load; the loading screen closes");
                if (LoadingScreen) LoadingScreen->setOwnActive(false);
            }
            co_return;
        }
        if (LoadingBarFill) LoadingBarFill->setFillAmount(fillFor(operation_->progress()));
        co_await engine::nextFrame();
    }
}

} // namespace game
