/*
 * Connects two sliders with the mixer, the global volumes and the preferences. LoadSoundPref finds
 * the sliders and gives them the stored volumes; SetMusicLevel and SetFXLevel then carry a
 * slider's value the other way through setLevel. Volumes are kept on the slider's linear scale and
 * turned into decibels only for the mixer.
 */
#include "game/menus/settings/sound_menu.hpp"

#include <cmath>
#include <cstdio>

#include "engine/app/application.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/slider.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {

// Zero has no finite decibel value, so the volume stops just above it; 20 * log10(0.0001) is -80
// dB.
constexpr float kLowestVolume = 0.0001f;

// Searches depth first and returns the first match, or null. The root's own name is not tested.
engine::Object* findBelow(engine::Object& root, std::string_view name) {
    for (engine::Object* child : root.children()) {
        if (child->name() == name) return child;
        if (engine::Object* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

void SoundMenu::describe(engine::TypeBuilder<SoundMenu>& t) {
    t.field("music", &SoundMenu::music).field("fX", &SoundMenu::fX);
    t.method("LoadSoundPref", &SoundMenu::LoadSoundPref)
        .method("SetMusicLevel", &SoundMenu::SetMusicLevel)
        .method("SetFXLevel", &SoundMenu::SetFXLevel)
        .method("ClicSound", &SoundMenu::ClicSound);
}

void SoundMenu::begin() {
    LoadSoundPref();
}

// A slider below this object is preferred to one of the same name elsewhere in the world.
engine::Object* SoundMenu::findSlider(std::string_view name) {
    if (engine::Object* below = findBelow(object(), name)) return below;
    return world().findByName(name);
}

void SoundMenu::LoadSoundPref() {
    sFx = findSlider("SliderFx");
    sMusic = findSlider("SliderMusic");
    sliderFX = sFx ? sFx->get<engine::Slider>() : nullptr;
    sliderMusic = sMusic ? sMusic->get<engine::Slider>() : nullptr;
    // Only reported: the slider that was found is still set up, and setLevel skips the missing
    // one.
    if (!sliderMusic || !sliderFX)
        engine::log::error("SoundMenu on '" + object().path() + "': a volume slider is missing");
    const engine::Preferences& prefs = app().prefs();
    if (sliderMusic) sliderMusic->setValue(SoundManager::storedVolume(prefs, "MusicVolume", G::musicVol));
    if (sliderFX) sliderFX->setValue(SoundManager::storedVolume(prefs, "FxVolume", G::fXVol));
    // Found only now, so that the values set above make no click.
    soundManager = world().findFirst<SoundManager>();
}

void SoundMenu::setLevel(const engine::Ref<engine::Slider>& slider, const std::string& parameter, std::string_view key,
                         float& global, const char* what) {
    if (!slider) return;
    float v = slider->value();
    // NaN, infinity, zero and negative values all become the lowest volume, so neither the mixer
    // nor the preferences receive them.
    if (!std::isfinite(v) || v <= 0) v = kLowestVolume;
    const float dB = SoundManager::toDecibels(v);
    app().module<engine::Audio>().mixer().setParameter(parameter, dB);
    engine::Preferences& prefs = app().prefs();
    // The linear value is stored, not dB, since LoadSoundPref hands the stored volume back to a
    // slider.
    prefs.writeFloat(key, v);
    global = v;
    // The click comes after the mixer change, so moving the effects slider can be heard at the new
    // level.
    if (soundManager) soundManager->Play("click", false);
    prefs.save();
    char line[96];
    std::snprintf(line, sizeof line, "%s volume set to %.4g (%.1f dB)", what, v, dB);
    engine::log::info(line);
}

void SoundMenu::SetMusicLevel() {
    setLevel(sliderMusic, music, "MusicVolume", G::musicVol, "music");
}

void SoundMenu::SetFXLevel() {
    setLevel(sliderFX, fX, "FxVolume", G::fXVol, "effects");
}

void SoundMenu::ClicSound() {
    if (soundManager) soundManager->Play("click", false);
}

} // namespace game
