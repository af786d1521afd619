#pragma once
// Stand-in for the sound manager until it lands: the operations the scene manager calls, doing nothing
// yet, so that scenes can already hold one and be found by type.
#include <string>

#include "engine/core/component.hpp"
#include "game/presentation/sound.hpp"

namespace game {

class SoundManager : public engine::Component {
public:
    void Play(const std::string& name, bool stop) {}
    void ChangeVolClip(const std::string& name, bool fadeout, float FadeTime, float volume) {}
    void LoadResources() {}
    void ResotreMusicAudioSource() {}
    void GetAndPlayMusic(const Sound& sound) {}
    void FadeIn(float FadeTime, float startFadeInVol) {}
    void PauseAllAudio(bool pause) {}
};

} // namespace game
