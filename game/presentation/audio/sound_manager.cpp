/*
 * Owns the sound sources for named effects and for the music, and drives their volumes. wake gives
 * each record a source and LoadResources adds the effect and music sources and sets the mixer
 * levels. Effects are then addressed by record name, while music goes through audioSrcMusic, which
 * the fades, PlayMusic and GetAndPlayMusic share. The G values for music volume and last clip
 * outlive a single track and steer the fade-in and the choice of which music source to keep.
 */
#include "game/presentation/audio/sound_manager.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/app/application.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

namespace {

using G = GlobalVarsInGame;

constexpr float kDefaultVolume = 0.3f;
// Keeps the logarithm in toDecibels finite: 0.0001 gives -80 dB, whereas 0 would give minus
// infinity.
constexpr float kLowestVolume = 0.0001f;
constexpr const char* kFxParameter = "Fx";
constexpr const char* kMusicParameter = "Music";
constexpr const char* kMusicVolumeKey = "MusicVolume";
constexpr const char* kFxVolumeKey = "FxVolume";

// The interface keeps these audible while the game is paused.
bool isMenuSound(std::string_view name) {
    return name == "menuPress" || name == "menuMove" || name == "click";
}

float frameTime(engine::Component& c) {
    return static_cast<float>(c.app().clock().frameDt());
}

} // namespace

// The records' sources belong to the other manager's object, so the copy starts with them empty
// and wake makes its own. Members not named in the initializer list, running fades among them,
// start from their defaults.
SoundManager::SoundManager(const SoundManager& other)
    : Component(other), sounds(other.sounds), music(other.music), fX(other.fX) {
    for (Sound& s : sounds)
        s.source = {};
}

void SoundManager::describe(engine::TypeBuilder<SoundManager>& t) {
    t.field("sounds", &SoundManager::sounds).field("music", &SoundManager::music).field("fX", &SoundManager::fX);
    t.method("LoadVolumes", &SoundManager::LoadVolumes)
        .method("LoadResources", &SoundManager::LoadResources)
        .method("ResotreMusicAudioSource", &SoundManager::ResotreMusicAudioSource)
        .method("FadeOut", &SoundManager::FadeOut)
        .method("PauseAllAudio", &SoundManager::PauseAllAudio)
        .method("ReloadAudioSources", &SoundManager::ReloadAudioSources)
        .method("PlayMusic", &SoundManager::PlayMusic)
        .method("ReplayMusic", &SoundManager::ReplayMusic)
        .method("StoreGlobalVarMusicVolume", &SoundManager::StoreGlobalVarMusicVolume)
        .method("UnloadPiecesSounds", &SoundManager::UnloadPiecesSounds);
}

// Sources are made as soon as the object exists, so that a copy in a later scene can still hand its
// records' sources over before it removes itself.
void SoundManager::wake() {
    for (Sound& s : sounds) {
        engine::SoundSource& source = addSource(fX);
        source.clip = s.clip;
        source.volume = s.volume;
        source.pitch = s.pitch;
        source.loop = s.loop;
        s.source = source;
    }
    LoadResources();
}

engine::SoundSource& SoundManager::addSource(const std::string& group) {
    engine::SoundSource& source = object().add<engine::SoundSource>();
    source.group = group;
    return source;
}

// Names match exactly and the first of two equal names wins. The pointer is into the list, so it
// must not be held while the list changes.
Sound* SoundManager::find(std::string_view name) {
    for (Sound& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

// With stop set, the sound is stopped instead of played. An unknown name is only logged, and a
// standard exception from the source ends in the log instead of reaching the caller.
void SoundManager::Play(const std::string& name, bool stop) {
    Sound* s = find(name);
    if (!s) {
        engine::log::warning("Sound: " + name + "not found!");
        return;
    }
    try {
        if (!s->source) ReloadAudioSources();
        // Set before playing and never cleared here, so the record's source keeps ignoring the
        // pause from then on.
        if (isMenuSound(name)) s->source->ignoresGlobalPause = true;
        if (stop)
            s->source->stop();
        else
            s->source->play();
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
}

// Either sets the volume at once or starts a fade to silence; volume is not used for a fade, nor
// FadeTime for a direct change.
void SoundManager::ChangeVolClip(const std::string& name, bool fadeout, float FadeTime, float volume) {
    Sound* s = find(name);
    if (!s) {
        engine::log::warning("Sound: " + name + " not found!");
        return;
    }
    if (!s->source) ReloadAudioSources();
    // An earlier fade on this name has to end first, or it would go on lowering the volume just
    // set and finally stop the sound.
    if (auto it = activeFadeOuts.find(name); it != activeFadeOuts.end()) {
        stop(it->second);
        activeFadeOuts.erase(it);
    }
    if (!fadeout) {
        if (s->source) s->source->volume = volume;
        return;
    }
    activeFadeOuts[name] = startRoutine(fadeOutRecord(name, FadeTime));
}

// The name is taken by value because the coroutine can outlive the caller's string. Afterwards the
// source's volume stays at 0, and Play does not raise it; ChangeVolClip without a fade does.
engine::Routine SoundManager::fadeOutRecord(std::string name, float FadeTime) {
    Sound* s = find(name);
    if (!s || !s->source) co_return;
    engine::Ref<engine::SoundSource> source = s->source;
    const float start = source->volume;
    for (;;) {
        if (!source) co_return;
        if (source->volume > 0 && FadeTime > 0) {
            // The step is a share of the starting volume, which makes the fade linear: from 0.8
            // over 2 seconds, a frame of 0.05 takes off 0.02, so 40 frames reach zero.
            source->volume = std::max(0.0f, source->volume - start * frameTime(*this) / FadeTime);
        } else {
            source->volume = 0;
            source->stop();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

float SoundManager::GetClipLenght(const std::string& name) {
    Sound* s = find(name);
    if (!s) {
        engine::log::warning("Sound: " + name + "not found!");
        return 0;
    }
    return s->clip ? static_cast<float>(s->clip->length) : 0.0f;
}

// A fallback that is not finite or lies outside 0 to 1, zero included, is replaced by 0.3 first. A
// stored value that is not finite gives the fallback; others are clamped, so 0 becomes 0.0001 and
// 1.7 becomes 1.
float SoundManager::storedVolume(const engine::Preferences& prefs, std::string_view key, float fallback) {
    if (!std::isfinite(fallback) || fallback <= 0 || fallback > 1) fallback = kDefaultVolume;
    const float v = prefs.readFloat(key, fallback);
    if (!std::isfinite(v)) return fallback;
    return std::clamp(v, kLowestVolume, 1.0f);
}

float SoundManager::readStoredVolume(std::string_view key) const {
    return storedVolume(app().prefs(), key, kDefaultVolume);
}

// Needs a volume above 0, which storedVolume's clamp provides: 1 gives 0 dB and 0.1 gives -20 dB.
float SoundManager::toDecibels(float volume) {
    return 20.0f * std::log10(volume);
}

void SoundManager::LoadVolumes() {
    // These shared values are reset to the default and do not take the stored ones; the stored
    // volumes go into the members, which LoadResources turns into mixer levels.
    G::musicVol = kDefaultVolume;
    G::fXVol = kDefaultVolume;
    musicVol = readStoredVolume(kMusicVolumeKey);
    fxVol = readStoredVolume(kFxVolumeKey);
}

void SoundManager::LoadResources() {
    LoadVolumes();
    engine::Mixer& mixer = app().module<engine::Audio>().mixer();
    if (!audioSrcFx) audioSrcFx = addSource(fX);
    mixer.setParameter(kFxParameter, toDecibels(fxVol));
    // Unlike the effect source, a new music source is added on every call. The previous one stays
    // on the object until keepOnlyLastMusicSource sorts them out.
    audioSrcMusic = addSource(music);
    mixer.setParameter(kMusicParameter, toDecibels(musicVol));
}

void SoundManager::ResotreMusicAudioSource() {
    engine::Ref<SoundManager> found = world().findFirst<SoundManager>();
    (found ? *found : *this).keepOnlyLastMusicSource();
}

// Each scene start adds a music source; only the one holding the last music stays, so the track
// playing across the load goes on and the sources do not pile up.
void SoundManager::keepOnlyLastMusicSource() {
    const std::shared_ptr<engine::Clip>& last = G::lastMusicClip;
    std::vector<engine::SoundSource*> sources = object().getAll<engine::SoundSource>();
    engine::Ref<engine::SoundSource> kept;
    for (auto it = sources.rbegin(); it != sources.rend(); ++it) {
        engine::SoundSource* source = *it;
        // A source already being removed is no longer one of ours.
        if (source->group != music || !source->enabled()) continue;
        // Clips are compared by name, so the same track loaded as another clip object still
        // matches. Only the first match from the end is kept; further ones are removed like the
        // rest.
        if (!kept && last && source->clip && source->clip->name == last->name) {
            kept = source;
            continue;
        }
        // Disabling comes before destroying so that another pass, should it still find this
        // source, skips it by the enabled test above.
        source->setEnabled(false);
        world().destroy(source);
    }
    audioSrcMusic = kept ? kept : engine::Ref<engine::SoundSource>(addSource(music));
}

// Reuses the current music source for the new track and takes every setting from the record, which
// also undoes a volume left at 0 by a finished fade.
void SoundManager::GetAndPlayMusic(const Sound& musicClip) {
    // A fade-out left over from the previous track must not lower or stop this one.
    for (const engine::RoutineHandle& h : musicFadeOuts_)
        stop(h);
    musicFadeOuts_.clear();
    if (!audioSrcMusic) audioSrcMusic = addSource(music);
    engine::SoundSource& source = *audioSrcMusic;
    source.group = music;
    source.clip = musicClip.clip;
    source.volume = musicClip.volume;
    source.pitch = musicClip.pitch;
    source.loop = musicClip.loop;
    source.ignoresGlobalPause = true;
    // A scene without a music record stays silent.
    if (source.clip) source.play();
    // Recorded even when the clip is null; keepOnlyLastMusicSource then keeps no old source and
    // adds a fresh one.
    G::lastMusicClip = musicClip.clip;
}

void SoundManager::FadeOut(float FadeTime) {
    // Finished handles are dropped here so the list does not grow; the remaining ones let
    // GetAndPlayMusic cancel the fades.
    std::erase_if(musicFadeOuts_, [](const engine::RoutineHandle& h) { return h.done(); });
    musicFadeOuts_.push_back(startRoutine(fadeOutMusic(FadeTime)));
}

engine::Routine SoundManager::fadeOutMusic(float FadeTime) {
    if (!audioSrcMusic) co_return;
    const float start = audioSrcMusic->volume;
    for (;;) {
        co_await engine::endOfFrame();
        // The source is looked up again after each wait, since it may have been removed or
        // replaced meanwhile.
        if (!audioSrcMusic) co_return;
        engine::SoundSource& source = *audioSrcMusic;
        if (source.volume > 0 && FadeTime > 0)
            source.volume = std::max(0.0f, source.volume - start * frameTime(*this) / FadeTime);
        // Tested after the step and not as its alternative, so the frame that reaches zero also
        // stops the source. A FadeTime of 0 or less stops it at the first end of frame.
        if (source.volume <= 0 || FadeTime <= 0) {
            source.volume = 0;
            source.stop();
            co_return;
        }
    }
}

void SoundManager::FadeIn(float FadeTime, float startFadeInVol) {
    startRoutine(fadeInMusic(FadeTime, startFadeInVol));
}

// Raises the volume until it reaches G::musicVol. startFadeInVol sets the speed, not a starting
// level: 0.3 over 1.5 seconds adds 0.01 in a frame of 0.05. It must be above 0 for the volume to
// climb, and the last step may pass the target slightly.
engine::Routine SoundManager::fadeInMusic(float FadeTime, float startFadeInVol) {
    for (;;) {
        co_await engine::endOfFrame();
        if (!audioSrcMusic) co_return;
        engine::SoundSource& source = *audioSrcMusic;
        if (source.volume >= G::musicVol) co_return;
        if (FadeTime <= 0) {
            source.volume = std::min(G::musicVol, 1.0f);
            co_return;
        }
        source.volume = std::min(1.0f, source.volume + startFadeInVol * frameTime(*this) / FadeTime);
    }
}

void SoundManager::PauseAllAudio(bool pause) {
    app().module<engine::Audio>().setGlobalPause(pause);
}

// A copy whose own sources went with its object borrows the surviving manager's, record by record.
void SoundManager::ReloadAudioSources() {
    engine::Ref<SoundManager> found = world().findFirst<SoundManager>();
    if (!found) return;
    for (Sound& s : sounds) {
        const Sound* namesake = found->find(s.name);
        s.source = namesake ? namesake->source : engine::Ref<engine::SoundSource>();
    }
}

// The argument is a command, not a clip name: "stop", "pause" or "unpause". Other text does
// nothing, and neither does "unpause" while the music is playing.
void SoundManager::PlayMusic(const std::string& clip) {
    if (!audioSrcMusic) return;
    if (clip == "stop")
        audioSrcMusic->stop();
    else if (clip == "pause")
        audioSrcMusic->pause();
    else if (clip == "unpause" && !audioSrcMusic->isPlaying())
        audioSrcMusic->resume();
}

void SoundManager::ReplayMusic() {
    if (audioSrcMusic) audioSrcMusic->play();
}

std::shared_ptr<engine::Clip> SoundManager::GetCurrentSong() const {
    return audioSrcMusic ? audioSrcMusic->clip : nullptr;
}

// Makes the present level the target of later fade-ins: stored at 0.6, FadeIn climbs to 0.6.
// LoadVolumes puts the default back.
void SoundManager::StoreGlobalVarMusicVolume() {
    if (audioSrcMusic) G::musicVol = audioSrcMusic->volume;
}

} // namespace game
