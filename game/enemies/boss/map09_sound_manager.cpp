/*
 * Changes the map's songs through the scene's SoundManager. The boss and credits changes run in
 * two halves: the first fades the old song out and sets a timer, the second starts the new song
 * and fades it in. The break song starts at once, without either fade. Each access goes through
 * manager(), whose result may be null.
 */
#include "game/enemies/boss/map09_sound_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

namespace {
// The old song fades for this long; the new one starts a little after it is silent.
constexpr float kFadeOut = 0.1f;
// Keep this above kFadeOut: 0.2 s against 0.1 s leaves about 0.1 s of quiet, while a shorter delay
// would change the song in the middle of the fade.
constexpr double kNewSongDelay = 0.2;
constexpr float kFadeIn = 0.2f;
constexpr float kFadeInStart = 0.2f;
} // namespace

void Map09SoundManager::describe(engine::TypeBuilder<Map09SoundManager>& t) {
    using M = Map09SoundManager;
    t.field("creditsMusic", &M::creditsMusic)
        .field("bossMusic", &M::bossMusic)
        .field("map09BreakMusic", &M::map09BreakMusic);
    // callLater is given the two Delay names as strings, so renaming one of those methods means
    // changing its entry here and the call as well.
    t.method("ChangeToBossMusic", &M::ChangeToBossMusic)
        .method("DelayNewSongBoss", &M::DelayNewSongBoss)
        .method("ChangeToCreditsMusic", &M::ChangeToCreditsMusic)
        .method("DelayNewSongCredits", &M::DelayNewSongCredits)
        .method("ChangeTomap09BreakMusic", &M::ChangeTomap09BreakMusic)
        .method("ChangeToCreditsMusicNow", &M::ChangeToCreditsMusicNow);
}

void Map09SoundManager::begin() {
    soundManager = world().findFirst<SoundManager>(true);
}

SoundManager* Map09SoundManager::manager() {
    // Looks again whenever the reference is empty, so a sound manager that was not there in begin
    // is still picked up at the next change of song.
    if (!soundManager) soundManager = world().findFirst<SoundManager>(true);
    if (!soundManager) engine::log::error("Map09SoundManager: no SoundManager; the music stays as it is");
    return soundManager.get();
}

void Map09SoundManager::ChangeToBossMusic() {
    if (auto* sm = manager()) sm->FadeOut(kFadeOut);
    callLater("DelayNewSongBoss", kNewSongDelay);
}

void Map09SoundManager::DelayNewSongBoss() {
    if (auto* sm = manager()) {
        sm->GetAndPlayMusic(bossMusic);
        sm->FadeIn(kFadeIn, kFadeInStart);
    }
    engine::log::info("Playing boss music");
}

void Map09SoundManager::ChangeToCreditsMusic() {
    if (auto* sm = manager()) sm->FadeOut(kFadeOut);
    callLater("DelayNewSongCredits", kNewSongDelay);
}

void Map09SoundManager::DelayNewSongCredits() {
    if (auto* sm = manager()) {
        sm->GetAndPlayMusic(creditsMusic);
        sm->FadeIn(kFadeIn, kFadeInStart);
    }
    engine::log::info("Playing credits music");
}

void Map09SoundManager::ChangeTomap09BreakMusic() {
    if (auto* sm = manager()) sm->GetAndPlayMusic(map09BreakMusic);
    engine::log::info("Playing map09Break music");
}

void Map09SoundManager::ChangeToCreditsMusicNow() {
    // Reuses the second half alone: no fade-out and no 0.2 s wait, though the new song still fades
    // in.
    DelayNewSongCredits();
}

} // namespace game
