#pragma once
// The game's one sound service: named effect records, each on its own source on the manager's object,
// a single music source with linear fades, the mixer's "Fx" and "Music" levels from the stored
// preferences, and the global audio pause that spares the music and the menu sounds.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"
#include "game/presentation/audio/sound.hpp"

namespace engine {
class Preferences;
} // namespace engine

namespace game {

class SoundManager : public engine::Component {
public:
    // Scene data.
    std::vector<Sound> sounds;
    std::string music = "Music"; // the music mixer group
    std::string fX = "Fx";       // the effects mixer group

    // State.
    engine::Ref<engine::SoundSource> audioSrcFx;    // made once, never played
    engine::Ref<engine::SoundSource> audioSrcMusic; // every music record plays here
    float musicVol = 0;
    float fxVol = 0;
    // The per-record fade-out in progress, by sound name; a finished one stays until the next change.
    std::map<std::string, engine::RoutineHandle, std::less<>> activeFadeOuts;

    SoundManager() = default;
    // A copy takes the list and the groups, not the sources of the original.
    SoundManager(const SoundManager& other);

    static void describe(engine::TypeBuilder<SoundManager>& t);

    void Play(const std::string& name, bool stop);
    void ChangeVolClip(const std::string& name, bool fadeout, float FadeTime, float volume);
    float GetClipLenght(const std::string& name);
    void LoadVolumes();
    void LoadResources();
    void ResotreMusicAudioSource();
    void GetAndPlayMusic(const Sound& musicClip);
    void FadeOut(float FadeTime);
    void FadeIn(float FadeTime, float startFadeInVol);
    void PauseAllAudio(bool pause);
    void ReloadAudioSources();
    void PlayMusic(const std::string& clip);
    void ReplayMusic();
    std::shared_ptr<engine::Clip> GetCurrentSong() const;
    engine::Ref<engine::SoundSource> GetMusicAudioSource() const { return audioSrcMusic; }
    void StoreGlobalVarMusicVolume();
    void UnloadPiecesSounds() {}

    // 20 × log10(volume), the mixer's attenuation for a linear volume.
    static float toDecibels(float volume);
    // A stored volume as the game uses it: missing, mistyped or not finite gives 0.3, else 0.0001..1.
    float readStoredVolume(std::string_view key) const;
    // The same from a given store, with another volume in place of 0.3 (one outside 0..1 counts as none).
    static float storedVolume(const engine::Preferences& prefs, std::string_view key, float fallback);

protected:
    void wake() override;

private:
    Sound* find(std::string_view name);
    engine::SoundSource& addSource(const std::string& group);
    void keepOnlyLastMusicSource();
    engine::Routine fadeOutRecord(std::string name, float FadeTime);
    engine::Routine fadeOutMusic(float FadeTime);
    engine::Routine fadeInMusic(float FadeTime, float startFadeInVol);

    std::vector<engine::RoutineHandle> musicFadeOuts_;
};

} // namespace game
