#pragma once
// The sound panel: the music and effects sliders. Each move sets the mixer's level in decibels, stores
// the volume and writes the preferences through to storage.
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Slider;
} // namespace engine

namespace game {

class SoundManager;

class SoundMenu : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SoundMenu>& t);

    engine::Ref<engine::Object> sMusic, sFx;
    engine::Ref<engine::Slider> sliderMusic, sliderFX;
    std::string music = "Music"; // the mixer's music parameter
    std::string fX = "Fx";       // the mixer's effects parameter
    engine::Ref<SoundManager> soundManager;

    void begin() override;

    void LoadSoundPref();
    void SetMusicLevel();
    void SetFXLevel();
    void ClicSound();

private:
    void setLevel(const engine::Ref<engine::Slider>& slider, const std::string& parameter, std::string_view key,
                  float& global, const char* what);
    engine::Object* findSlider(std::string_view name);
};

} // namespace game
