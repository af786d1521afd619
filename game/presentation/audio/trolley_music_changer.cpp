/*
 * Runs the trolley map's music as a small state machine, one step per frame. Three flags remember
 * which of the calm loop, the ride loop and the full track has been started, and the hero's death
 * resets them all. Every start goes through the sound manager, whose music source is also polled
 * to notice that the ride loop has ended.
 */
#include "game/presentation/audio/trolley_music_changer.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

void TrolleyMusicChanger::begin() {
    soundManager = world().findFirst<SoundManager>();
    playersController = world().findFirst<PlayersController>();
    if (!soundManager) engine::log::error("trolley music on '" + object().path() + "': no SoundManager in the scene");
}

void TrolleyMusicChanger::ResetBools() {
    alreadyPlayingALL = false;
    firstTime = true;
    alreadyPlayingLoop01 = false;
}

void TrolleyMusicChanger::DelayFirstLoop() {
    if (!soundManager) return;
    soundManager->GetAndPlayMusic(loopMusic01);
    engine::log::info("trolley music: the on-foot loop '" + loopMusic01.name + "' plays");
}

void TrolleyMusicChanger::frame() {
    if (!armed()) return;
    if (!playersController) playersController = world().findFirst<PlayersController>();
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    if (!soundManager || !playersController) return;
    if (playersController->isDead) {
        ResetBools();
        return;
    }
    if (!G::playerOnTrolley) {
        if (alreadyPlayingLoop01) return;
        // The delayed start waits as long as the fade lasts. The flag goes up in the same frame,
        // since otherwise each frame of those 0.2 s would restart the fade and queue another
        // start.
        soundManager->FadeOut(kLoopFadeOut);
        callLater("DelayFirstLoop", kLoopFadeOut);
        alreadyPlayingLoop01 = true;
        engine::log::info("trolley music: on foot, the music fades out");
        return;
    }
    if (firstTime) {
        soundManager->GetAndPlayMusic(loopMusic02);
        soundManager->FadeIn(kRideFadeIn, kRideFadeInStart);
        firstTime = false;
        engine::log::info("trolley music: riding, the ride loop '" + loopMusic02.name + "' plays");
        return;
    }
    engine::Ref<engine::SoundSource> music = soundManager->GetMusicAudioSource();
    // This test is first reached a frame after the ride loop was started. A missing source counts
    // as ended, and the flag keeps the full track to one start per life.
    if ((!music || !music->isPlaying()) && !alreadyPlayingALL) {
        soundManager->GetAndPlayMusic(allMusic());
        soundManager->FadeIn(kRideFadeIn, kRideFadeInStart);
        alreadyPlayingALL = true;
        engine::log::info("trolley music: the ride loop ended, the full track '" + allMusic().name + "' plays");
    }
}

} // namespace game
