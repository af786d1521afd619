/*
 * Applies a quality level to the engine, the map lights and the water, and stores it. A toggle's
 * handler goes through chooseLevel, which sets the level first, because ChangeLight reads it back
 * from the quality module instead of taking it as an argument. begin() gathers the lights and the
 * scene objects used later, and CheckQuality brings marks and shadows in line with a level that is
 * already set, without storing anything.
 */
#include "game/menus/settings/settings_quality.hpp"

#include <array>
#include <string>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/render/light.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/toggle.hpp"
#include "game/level/water_night/water_depending_on_quality.hpp"
#include "game/presentation/graphics/refresh_pipeline.hpp"
#include "game/presentation/graphics/toggle_quorl_hdr.hpp"

namespace game {

void SettingsQuality::describe(engine::TypeBuilder<SettingsQuality>& t) {
    using S = SettingsQuality;
    t.field("lowCheckBox", &S::lowCheckBox)
        .field("mediumCheckBox", &S::mediumCheckBox)
        .field("highCheckBox", &S::highCheckBox)
        .field("ultraCheckBox", &S::ultraCheckBox)
        .field("HDRCheckBox", &S::HDRCheckBox)
        .field("shadowLightsHigh", &S::shadowLightsHigh)
        .field("shadowLightsUltra", &S::shadowLightsUltra)
        .field("waterDependingOnQuality", &S::waterDependingOnQuality)
        .field("refreshPipeline", &S::refreshPipeline);
    t.method("CheckQuality", &S::CheckQuality)
        .method("SetQualityLow", &S::SetQualityLow)
        .method("SetQualityMedium", &S::SetQualityMedium)
        .method("SetQualityHigh", &S::SetQualityHigh)
        .method("SetQualityUltra", &S::SetQualityUltra)
        .method("SetHDR", &S::SetHDR)
        .method("GetLights", &S::GetLights)
        .method("ChangeLight", &S::ChangeLight)
        .method("ChangeWater", &S::ChangeWater);
}

void SettingsQuality::begin() {
    // A list that is already filled is kept; GetLights itself starts from an empty one, so calling
    // it again adds no duplicates.
    if (AllLightsOnScene.empty()) GetLights();
    if (!waterDependingOnQuality) waterDependingOnQuality = world().findFirst<WaterDependingOnQuality>(true);
    toggleQuorlHDR = world().findFirst<ToggleQuorlHDR>(true);
}

void SettingsQuality::onDisable() {
    // The pipeline is refreshed when the panel closes, not on each change made in it.
    if (refreshPipeline) refreshPipeline->RefreshCurrentPipeline();
}

void SettingsQuality::GetLights() {
    AllLightsOnScene.clear();
    for (engine::Light* light : world().findAll<engine::Light>(true)) {
        const engine::Object& o = light->object();
        // An object named "Sun" is left out even if it carries the MapLight tag, so ChangeLight
        // never alters its shadows.
        if (o.name() == "Sun" || !o.hasTag("MapLight")) continue;
        AllLightsOnScene.emplace_back(light);
    }
}

void SettingsQuality::ChangeLight() {
    const int level = app().module<engine::Quality>().level();
    // Levels 0 and 1 keep this 0, which removes the shadows of the map lights; level 2 gives 0.6
    // and level 3 gives 0.7 unless the fields were changed. Any other level returns before a light
    // is touched.
    float strength = 0;
    if (level == 2)
        strength = shadowLightsHigh;
    else if (level == 3)
        strength = shadowLightsUltra;
    else if (level != 0 && level != 1)
        return;
    for (const engine::Ref<engine::Light>& light : AllLightsOnScene)
        if (light) light->shadowStrength = strength;
}

void SettingsQuality::ChangeWater() {
    for (WaterDependingOnQuality* water : world().findAll<WaterDependingOnQuality>(true))
        water->ChangeAccording();
}

// The level indexes the array unchecked, so callers must pass 0 to 3.
void SettingsQuality::showLevel(int level) {
    const std::array<engine::Toggle*, 4> toggles{lowCheckBox.get(), mediumCheckBox.get(), highCheckBox.get(),
                                                 ultraCheckBox.get()};
    // The chosen toggle goes on before the others go off: from level 1 to 3, toggle 3 is checked
    // first and toggle 1 cleared after it, so the group is not left without a mark in between.
    if (toggles[static_cast<size_t>(level)]) toggles[static_cast<size_t>(level)]->setChecked(true);
    for (size_t i = 0; i < toggles.size(); ++i)
        if (static_cast<int>(i) != level && toggles[i]) toggles[i]->setChecked(false);
}

void SettingsQuality::chooseLevel(int level, const engine::Ref<engine::Toggle>& own) {
    // A toggle's handler can also run as the toggle goes off, as showLevel makes the others do.
    // Only one that is on may choose its level.
    if (!own || !own->checked()) return;
    auto& quality = app().module<engine::Quality>();
    quality.setLevel(level);
    showLevel(level);
    ChangeLight();
    ChangeWater();
    // The engine keeps no record of its own of a level set here: the level goes to "LastQuality" itself,
    // and the engine's stored level stays 0 so that the engine always starts at the lowest one.
    engine::Preferences& prefs = app().prefs();
    // The level is read back from the module, so what is stored is the level in force.
    prefs.writeInt(kLastQualityKey, quality.level());
    prefs.writeInt(engine::Quality::preferenceKey, 0);
    prefs.save();
    const std::vector<std::string>& names = quality.levelNames();
    // A level beyond the list of names is logged as "?" instead of reading past its end.
    const std::string name = quality.level() < static_cast<int>(names.size()) ? names[quality.level()] : "?";
    engine::log::info("quality set to " + std::to_string(quality.level()) + " (" + name + ")");
}

void SettingsQuality::SetHDR() {
    // Looked up again in case begin() has not run or found none.
    if (!toggleQuorlHDR) toggleQuorlHDR = world().findFirst<ToggleQuorlHDR>(true);
    if (!toggleQuorlHDR) {
        engine::log::error("SettingsQuality: no ToggleQuorlHDR in the scene");
        return;
    }
    // An unassigned HDR toggle counts as off.
    toggleQuorlHDR->SetHDR(HDRCheckBox && HDRCheckBox->checked());
}

bool SettingsQuality::panelShows() const {
    // The low toggle stands for the whole panel.
    return lowCheckBox && lowCheckBox->live();
}

void SettingsQuality::CheckQuality() {
    if (AllLightsOnScene.empty()) GetLights();
    const int level = app().module<engine::Quality>().level();
    // Level 0 clears the shadows even while the panel is hidden; levels 1 to 3 update marks and
    // lights only while it shows.
    if (level == 0) {
        if (panelShows()) showLevel(0);
        ChangeLight();
    } else if (level >= 1 && level <= 3 && panelShows()) {
        showLevel(level);
        ChangeLight();
    }
}

} // namespace game
