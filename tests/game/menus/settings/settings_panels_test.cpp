// The settings panels: the quality toggles and what a level does to the map lights, the water and the
// stored "LastQuality"; the check at a scene start; the volume sliders, their decibels and their stored
// values, also from a store that cannot be read; the controls page's labels for the input in use; the
// low toggle off phones.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/render/light.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/render/water_surface.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text_view.hpp"
#include "engine/ui/toggle.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/settings/auto_check_controls_ui_settings.hpp"
#include "game/menus/settings/disable_btn_on_gamepad.hpp"
#include "game/menus/settings/settings_quality.hpp"
#include "game/menus/settings/sound_menu.hpp"
#include "game/menus/settings/ui_low_only_android.hpp"
#include "game/menus/settings/web_gl_txt_changer.hpp"
#include "game/presentation/audio/sound_manager.hpp"
#include "game/presentation/graphics/hide_light_on_low_quality.hpp"
#include "game/presentation/graphics/toggle_quorl_hdr.hpp"
#include "game/text/localisation/translate.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// A panel of the four level toggles and HDR, the map's lights (two map lights, a "Sun" tagged as one,
// an untagged one, one that goes out at low quality) and a water body.
const char* kQualityScene = R"({ "name": "Scene", "children": [
  { "name": "QualityPanel", "components": [
      { "type": "SettingsQuality", "fields": {
          "lowCheckBox": {"ref": "Scene/QualityPanel/Low", "component": "Toggle"},
          "mediumCheckBox": {"ref": "Scene/QualityPanel/Medium", "component": "Toggle"},
          "highCheckBox": {"ref": "Scene/QualityPanel/High", "component": "Toggle"},
          "ultraCheckBox": {"ref": "Scene/QualityPanel/Ultra", "component": "Toggle"},
          "HDRCheckBox": {"ref": "Scene/QualityPanel/HDR", "component": "Toggle"},
          "shadowLightsHigh": 0.55, "shadowLightsUltra": 0.75,
          "refreshPipeline": {"ref": "Scene/QualityPanel", "component": "RefreshPipeline"} } },
      { "type": "RefreshPipeline" } ],
    "children": [
      { "name": "Low", "components": [ { "type": "Toggle", "fields": { "onChanged": [
          {"target": "Scene/QualityPanel", "component": "SettingsQuality", "method": "SetQualityLow"} ] } } ] },
      { "name": "Medium", "components": [ { "type": "Toggle", "fields": { "onChanged": [
          {"target": "Scene/QualityPanel", "component": "SettingsQuality", "method": "SetQualityMedium"} ] } } ] },
      { "name": "High", "components": [ { "type": "Toggle", "fields": { "onChanged": [
          {"target": "Scene/QualityPanel", "component": "SettingsQuality", "method": "SetQualityHigh"} ] } } ] },
      { "name": "Ultra", "components": [ { "type": "Toggle", "fields": { "onChanged": [
          {"target": "Scene/QualityPanel", "component": "SettingsQuality", "method": "SetQualityUltra"} ] } } ] },
      { "name": "HDR", "components": [ { "type": "Toggle", "fields": { "onChanged": [
          {"target": "Scene/QualityPanel", "component": "SettingsQuality", "method": "SetHDR"} ] } },
          { "type": "ToggleQuorlHDR" } ] } ] },
  { "name": "Torch", "tag": "MapLight", "components": [ { "type": "Light", "fields": { "shadowStrength": 0.3 } } ] },
  { "name": "Lamp", "tag": "MapLight", "active": false,
    "components": [ { "type": "Light", "fields": { "shadowStrength": 0.3 } } ] },
  { "name": "Sun", "tag": "MapLight", "components": [ { "type": "Light", "fields": { "shadowStrength": 0.9 } } ] },
  { "name": "Glow", "components": [ { "type": "Light", "fields": { "shadowStrength": 0.4 } } ] },
  { "name": "Candle", "components": [ { "type": "Light" }, { "type": "HideLightOnLowQuality" } ] },
  { "name": "Water", "components": [ { "type": "MeshView" }, { "type": "WaterSurface" },
      { "type": "WaterDependingOnQuality" } ] } ] })";

// One application on a fresh data folder, so the store holds only what a test writes.
class SettingsTest : public ::testing::Test {
protected:
    // No application is made here, so a test can put files into dir first and then call start().
    // The game's globals are static members that outlive an application and a test, so they are
    // reset before and after; otherwise a volume or device flag set by one test would reach the
    // next.
    SettingsTest() : dir(freshFolder()) {
        gamekit::registerGameTypes();
        gamekit::resetGlobals();
    }
    // The body runs before the members are destroyed, so app may still hold an application while
    // the folder goes. The error_code form of remove_all reports a failure in ec instead of
    // throwing, since an exception leaving a destructor would end the whole test run.
    ~SettingsTest() override {
        gamekit::resetGlobals();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static std::filesystem::path freshFolder() { return gamekit::freshTestFolder("game_settings_"); }
    // Has to run before world(), load(), at() or level(), which all dereference app. A test that
    // needs several applications calls it once per case on the same dir, so what an earlier case
    // stored is still there.
    engine::Application& start(engine::PlatformKind platform = engine::PlatformKind::Other) {
        engine::AppSettings s = gamekit::testSettings();
        s.dataFolder = dir;
        s.platform = platform;
        // The new application is built before the assignment destroys the old one. The loops below
        // therefore call app.reset() at the end of a case, so that two applications never exist at
        // once.
        app = std::make_unique<engine::Application>(s);
        return *app;
    }
    engine::World& world() { return app->world(); }
    // Builds the scene text; a load error fails the test with the log's lines.
    engine::Object& load(const char* json, const char* path) {
        // The capture has to exist before the instantiation, or the lines that explain a failed
        // load would not be in it.
        engine::LogCapture log;
        engine::Object* root = engine::instantiate(world(), gamekit::templateFrom(json, path));
        if (!root) {
            for (const engine::LogLine& l : log.lines())
                ADD_FAILURE() << l.text;
            // The method returns a reference, so it cannot hand back a null root. The exception
            // ends the test there, after the log lines have been added as failures.
            throw std::runtime_error("the scene did not load");
        }
        // From here on at(), toggle() and shadow() look in this scene. A test that loads two
        // scenes finds its objects with world().findByName instead.
        last = root;
        return *root;
    }
    // A path from the root of the scene loaded last (its copy's name differs from the text's).
    engine::Object* at(const std::string& path) {
        // The part before the first slash stands for the root and is not compared with its name. A
        // path without a slash gives the root itself.
        size_t slash = path.find('/');
        engine::Object* o = last;
        while (o && slash != std::string::npos) {
            size_t next = path.find('/', slash + 1);
            // Takes the text between two slashes, or up to the end for the last part. In
            // "Scene/QualityPanel/Low" the slashes are at 5 and 18, so the first step asks for the
            // 12 characters "QualityPanel" and the second for "Low". A child that is not found
            // ends the loop and gives null.
            o = o->findChild(path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
            slash = next;
        }
        return o;
    }
    // Works with the quality scene loaded last. The result of at() is dereferenced unchecked, so a
    // misspelt name crashes instead of failing an expectation.
    engine::Toggle& toggle(const std::string& name) { return *at("Scene/QualityPanel/" + name)->get<engine::Toggle>(); }
    float shadow(const std::string& name) { return at("Scene/" + name)->get<engine::Light>()->shadowStrength; }
    // The level the engine runs at now, which is kept apart from the "LastQuality" value in the
    // store.
    int level() { return app->module<engine::Quality>().level(); }

    std::filesystem::path dir;
    std::unique_ptr<engine::Application> app;
    // Neither start() nor app.reset() clears this pointer. After a change of application it must
    // be set by a new load() before at() is used.
    engine::Object* last = nullptr;
};

// Every case switches one toggle on and then looks at all that hangs on it: the level, the other
// toggles, the lights, the water, the light that goes out at low quality, the store and the log.
// The cases share one scene, so each starts from what the case before left.
TEST_F(SettingsTest, EachLevelToggleSetsTheLevelTheMapLightsTheWaterAndLastQuality) {
    struct Case {
        const char* toggle;
        int level;
        float mapShadow;
        int refraction;
        bool candleOn;
    };
    // Neighbouring rows differ in level, so each is a real change, and the candle has to come back
    // on after the "Low" row. Medium stands last because the store read at the end of the test
    // expects its level, 1.
    const std::vector<Case> cases = {
        {"High", 2, 0.55f, 512, true},
        {"Low", 0, 0, 256, false},
        {"Ultra", 3, 0.75f, 512, true},
        {"Medium", 1, 0, 256, true},
    };
    start();
    load(kQualityScene, "Test/Quality");
    app->frames(2);
    engine::WaterSurface& water = *at("Scene/Water")->get<engine::WaterSurface>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        // A new capture for each case, so that a line logged for an earlier level cannot satisfy
        // the check below.
        engine::LogCapture log;
        // setChecked runs the toggle's onChanged list from the scene text, which calls the
        // matching method of SettingsQuality. setSilently would change the mark alone.
        toggle(c.toggle).setChecked(true);
        app->frames(1);
        EXPECT_EQ(level(), c.level);
        // The scene text does not tie the four toggles together, so the marks of the other three
        // have to be cleared by the handler of the one switched on.
        for (const char* other : {"Low", "Medium", "High", "Ultra"})
            EXPECT_EQ(toggle(other).checked(), std::string(other) == c.toggle) << other;
        // The torch starts at 0.3, so 0.55 and 0.75 can only have come from the fields
        // shadowLightsHigh and shadowLightsUltra. Levels 0 and 1 set the strength to 0.
        EXPECT_FLOAT_EQ(shadow("Torch"), c.mapShadow);
        EXPECT_FLOAT_EQ(shadow("Lamp"), c.mapShadow) << "inactive map lights are collected too";
        EXPECT_FLOAT_EQ(shadow("Sun"), 0.9f) << "a light named Sun is never changed";
        EXPECT_FLOAT_EQ(shadow("Glow"), 0.4f) << "only lights tagged MapLight";
        EXPECT_EQ(water.refractionSize, c.refraction);
        EXPECT_EQ(at("Scene/Candle")->get<engine::Light>()->enabled(), c.candleOn);
        // The fallback of -1 is no valid level, so a key that was never written cannot pass for a
        // stored 0.
        EXPECT_EQ(app->prefs().readInt("LastQuality", -1), c.level);
        EXPECT_EQ(app->prefs().readInt(engine::Quality::preferenceKey, -1), 0) << "the engine's own level stays 0";
        bool reported = false;
        // rfind with position 0 finds the text only at the very start of the line, so this is a
        // prefix test; whatever follows the number is left open.
        for (const engine::LogLine& l : log.lines())
            reported |= l.text.rfind("quality set to " + std::to_string(c.level), 0) == 0;
        EXPECT_TRUE(reported);
    }
    // Stored at once: a new store on the same folder reads the last choice.
    engine::DataFolder folder;
    // The application is still running here, so the value must have been written to the folder
    // when the toggle changed and not at shutdown.
    folder.setRoot(dir);
    engine::Preferences again(folder);
    EXPECT_EQ(again.readInt("LastQuality", -1), 1);
}

// A toggle reports going off as well as going on, so the handler has to tell the two apart. If it
// treated "off" like "on", the level, the torch and the store would all show it.
TEST_F(SettingsTest, SwitchingALevelToggleOffChangesNothing) {
    start();
    load(kQualityScene, "Test/Quality");
    app->frames(1);
    // Marks the toggle without running its handler, so the later setChecked(false) is a real
    // change and nothing has been stored or applied before it.
    toggle("High").setSilently(true);
    // Level 3 is set past the panel and differs from High's level 2, so a handler that wrongly
    // applied High would be seen in the level.
    app->module<engine::Quality>().setLevel(3);
    toggle("High").setChecked(false);
    EXPECT_EQ(level(), 3);
    EXPECT_FLOAT_EQ(shadow("Torch"), 0.3f);
    EXPECT_FALSE(app->prefs().contains("LastQuality"));
}

// CheckQuality is called by hand, with the level set directly on the engine, so no toggle handler
// takes part in the result.
TEST_F(SettingsTest, TheSceneStartCheckTurnsShadowsOffAtLowAndOtherwiseOnlyWhileThePanelShows) {
    struct Case {
        int level;
        bool panelShows;
        float torch;
        bool toggleOfLevelOn;
    };
    // At level 0 the torch goes to 0 even with the panel hidden, but the Low mark is set only
    // while the panel shows. At level 2 a hidden panel leaves the torch at the 0.3 of the scene
    // text, and a shown one gives it 0.55.
    const std::vector<Case> cases = {
        {0, false, 0, false},   {0, true, 0, true},     {2, false, 0.3f, false},
        {2, true, 0.55f, true}, {3, true, 0.75f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.panelShows ? " shown" : " hidden"));
        start();
        engine::Object& root = load(kQualityScene, "Test/Quality");
        // The panel is shown or hidden before the check runs, because the check takes this state
        // into account.
        at("Scene/QualityPanel")->setOwnActive(c.panelShows);
        app->module<engine::Quality>().setLevel(c.level);
        // In the hidden cases the component sits on an inactive object, and the result is
        // dereferenced at once. The true argument makes the search include inactive objects.
        world().findFirst<game::SettingsQuality>(true)->CheckQuality();
        EXPECT_FLOAT_EQ(shadow("Torch"), c.torch);
        EXPECT_FLOAT_EQ(shadow("Sun"), 0.9f);
        // The names stand in the order of the levels, so the level serves as the index: 0 is "Low"
        // and 3 is "Ultra".
        const char* names[] = {"Low", "Medium", "High", "Ultra"};
        EXPECT_EQ(toggle(names[c.level]).checked(), c.toggleOfLevelOn);
        (void)root;
        app.reset();
    }
}

// HDR belongs to the pipeline of a level and not to the game as a whole. With level 2 current, the
// switch must reach pipeline 2 and leave pipeline 1 as it was.
TEST_F(SettingsTest, TheHdrToggleSwitchesTheCurrentLevelsPipelineAndClosingThePanelRefreshesIt) {
    start();
    load(kQualityScene, "Test/Quality");
    app->frames(1);
    auto& quality = app->module<engine::Quality>();
    quality.setLevel(2);
    toggle("HDR").setChecked(true);
    EXPECT_TRUE(quality.pipeline(2)->hdr);
    EXPECT_FALSE(quality.pipeline(1)->hdr);
    toggle("HDR").setChecked(false);
    EXPECT_FALSE(quality.pipeline(2)->hdr);
    // Counted just before the panel closes, so rebuilds caused by the level or the HDR switch are
    // left out and exactly one more is expected from the closing.
    const int rebuilds = quality.pipelineRebuilds();
    at("Scene/QualityPanel")->setOwnActive(false);
    EXPECT_EQ(quality.pipelineRebuilds(), rebuilds + 1);
}

// A sound panel with its two sliders bound to the handlers, as the pause canvas has it.
const char* kSoundScene = R"({ "name": "SoundPanel", "components": [ { "type": "SoundMenu" } ], "children": [
  { "name": "SliderMusic", "components": [ { "type": "Slider", "fields": { "onChanged": [
      {"target": "SoundPanel", "component": "SoundMenu", "method": "SetMusicLevel"} ] } } ] },
  { "name": "SliderFx", "components": [ { "type": "Slider", "fields": { "onChanged": [
      {"target": "SoundPanel", "component": "SoundMenu", "method": "SetFXLevel"} ] } } ] } ] })";

// A manager with a single sound, so sounds.at(0) is the click. The tests load it before the sound
// panel, whose sliders use the click and the loaded volumes.
const char* kClickManager = R"({ "name": "Sounds", "components": [ { "type": "SoundManager", "fields": {
  "sounds": [ { "name": "click", "clip": {"asset": "Audio/click"} } ] } } ] })";

TEST_F(SettingsTest, SliderValuesGiveTheMixerDecibelsAndAreStoredAtOnce) {
    struct Case {
        const char* slider;
        float value;
        const char* key;
        const char* parameter;
        float stored;
        float dB;
    };
    // The decibels are 20 * log10(value): 0.5 gives -6.0206 and 0.3 gives -10.4576. A value of 0
    // is raised to 0.0001 first, which gives -80, and the raised value is also what the store and
    // the global hold.
    const std::vector<Case> cases = {
        {"SliderMusic", 1, "MusicVolume", "Music", 1, 0},
        {"SliderMusic", 0.3f, "MusicVolume", "Music", 0.3f, -10.4576f},
        {"SliderMusic", 0, "MusicVolume", "Music", 0.0001f, -80},
        {"SliderFx", 0.5f, "FxVolume", "Fx", 0.5f, -6.0206f},
        {"SliderFx", 0, "FxVolume", "Fx", 0.0001f, -80},
    };
    start();
    load(kClickManager, "Test/Click");
    load(kSoundScene, "Test/Sound");
    app->frames(1);
    engine::Mixer& mixer = app->module<engine::Audio>().mixer();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slider) + " " + std::to_string(c.value));
        // From a value of its own, so that each case is a change.
        auto* slider = world().findByName(c.slider)->get<engine::Slider>();
        // 0.77 is in none of the rows, and setting it silently stores nothing and leaves the mixer
        // alone. Without it the rows would depend on the value the slider had before.
        slider->setSilently(0.77f);
        slider->setValue(c.value);
        // A parameter the mixer does not know reads as 99, far from every expected value, so a
        // wrong name fails the check instead of looking like 0 dB.
        EXPECT_NEAR(mixer.parameter(c.parameter).value_or(99), c.dB, 1e-3);
        EXPECT_FLOAT_EQ(app->prefs().readFloat(c.key, -1), c.stored);
        EXPECT_FLOAT_EQ(std::string(c.key) == "MusicVolume" ? G::musicVol : G::fXVol, c.stored);
        // Opened anew after every change, so it reads the file as that change left it and not the
        // values the application holds in memory.
        engine::DataFolder folder;
        folder.setRoot(dir);
        engine::Preferences onDisk(folder);
        EXPECT_FLOAT_EQ(onDisk.readFloat(c.key, -1), c.stored) << "written through to storage";
    }
}

// Loading has to move the sliders without acting like a player: they take the stored volumes,
// limited to 0.0001 to 1, and no click is heard.
TEST_F(SettingsTest, TheSlidersStartFromTheStoredVolumesWithoutAClick) {
    struct Case {
        bool stored;
        float music, fx; // as stored
        float musicSlider, fxSlider;
    };
    // The limits at work: a stored -3 gives 0.0001 and a stored 7 gives 1. The stored column of
    // the last row is false, so its zeros are not written and both sliders stand at 0.3.
    const std::vector<Case> cases = {
        {true, 0.8f, 0.25f, 0.8f, 0.25f},
        {true, 0, -3, 0.0001f, 0.0001f}, // never 0: it would give minus infinity decibels
        {true, 7, 1, 1, 1},
        {false, 0, 0, 0.3f, 0.3f}, // none stored: the volumes the sound manager loaded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.music) + " " + std::to_string(c.fx));
        // The cases share one folder, and the move to 0.6 at the end of a case is stored. Without
        // this removal the row with nothing stored would find the volumes of the row before.
        std::filesystem::remove(dir / "prefs.json");
        start();
        // Written before the manager and the panel are loaded, since both take their volumes from
        // what is there when they load.
        if (c.stored) {
            app->prefs().writeFloat("MusicVolume", c.music);
            app->prefs().writeFloat("FxVolume", c.fx);
        }
        auto* manager = load(kClickManager, "Test/Click").get<game::SoundManager>();
        // A borrowed pointer to the source that plays the click. It is valid until app.reset() and
        // is fetched again in the next case.
        auto* click = manager->sounds.at(0).source.get();
        load(kSoundScene, "Test/Sound");
        app->frames(1);
        EXPECT_FLOAT_EQ(world().findByName("SliderMusic")->get<engine::Slider>()->value(), c.musicSlider);
        EXPECT_FLOAT_EQ(world().findByName("SliderFx")->get<engine::Slider>()->value(), c.fxSlider);
        EXPECT_FALSE(click->isPlaying()) << "loading the volumes makes no click";
        // 0.6 differs from every starting value in the table, so this is a change. It also proves
        // that the click can be heard at all, without which the silence checked above would mean
        // nothing.
        world().findByName("SliderFx")->get<engine::Slider>()->setValue(0.6f);
        EXPECT_TRUE(click->isPlaying()) << "a player's move clicks";
        app.reset();
    }
}

TEST_F(SettingsTest, AStoreThatCannotBeReadGivesTheDefaultVolumesAndLevelWithALoggedMessage) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // start() opens the store.
    std::ofstream(dir / "prefs.json") << "{ this is not a store";
    // The capture begins before the application is made, because the store may be read and the
    // message logged during its construction.
    engine::LogCapture log;
    start();
    load(kClickManager, "Test/Click");
    load(kSoundScene, "Test/Sound");
    app->frames(1);
    EXPECT_FLOAT_EQ(world().findByName("SliderMusic")->get<engine::Slider>()->value(), 0.3f);
    EXPECT_FLOAT_EQ(world().findByName("SliderFx")->get<engine::Slider>()->value(), 0.3f);
    // The store holds no readable value, so the fallback passed in comes back; for the level that
    // is 0.
    EXPECT_EQ(app->prefs().readInt("LastQuality", 0), 0);
    bool logged = false;
    // Any line above Info counts. The test does not fix the wording or whether it is a warning or
    // an error.
    for (const engine::LogLine& l : log.lines())
        logged |= l.level != engine::LogLevel::Info;
    EXPECT_TRUE(logged) << "the unreadable store is reported";
}

// The controls page: its three buttons with labels, the four level toggles and the HDR toggle.
const char* kControlsScene = R"({ "name": "Page", "components": [ { "type": "AutoCheckControlsUISettings", "fields": {
    "btnGodMode": {"ref": "Page/God", "component": "Button"},
    "btnUi": {"ref": "Page/Layout", "component": "Button"},
    "btnPersControls": {"ref": "Page/Editor", "component": "Button"},
    "lowCheckBox": {"ref": "Page/Low", "component": "Toggle"},
    "mediumCheckBox": {"ref": "Page/Medium", "component": "Toggle"},
    "highCheckBox": {"ref": "Page/High", "component": "Toggle"},
    "ultraCheckBox": {"ref": "Page/Ultra", "component": "Toggle"},
    "HDRCheckBox": {"ref": "Page/HDR", "component": "Toggle"} } } ],
  "children": [
    { "name": "God", "components": [ { "type": "Button" } ],
      "children": [ { "name": "Txt", "components": [ { "type": "TextView" }, { "type": "Translate" } ] } ] },
    { "name": "Layout", "components": [ { "type": "Button" } ],
      "children": [ { "name": "Txt", "components": [ { "type": "TextView" }, { "type": "Translate", "fields": { "msgParam": "S_UI_ARR" } } ] } ] },
    { "name": "Editor", "components": [ { "type": "Button" } ],
      "children": [ { "name": "Txt", "components": [ { "type": "TextView" }, { "type": "Translate" } ] } ] },
    { "name": "Low", "components": [ { "type": "Toggle" } ] },
    { "name": "Medium", "components": [ { "type": "Toggle" } ] },
    { "name": "High", "components": [ { "type": "Toggle" } ] },
    { "name": "Ultra", "components": [ { "type": "Toggle" } ] },
    { "name": "HDR", "components": [ { "type": "Toggle" }, { "type": "ToggleQuorlHDR" } ] },
    { "name": "Hint", "components": [ { "type": "TextView" }, { "type": "Translate" }, { "type": "WebGLTXTChanger", "fields": {
        "touchTxtParam": "S_CtlTouch", "gamePadTxtParam": "S_CtlGamepad", "webGLTxtParam": "S_CtlBrowser",
        "noWebGLTxtParam": "S_CtlKeyboard" } } ] } ] })";

// Gives the text key of a button's label and not the translated words, so the expectations hold in
// any language. The label sits on a child of the button, hence the search below it. The page must
// have the button and the label, as nothing is checked for null.
std::string key(engine::Object& page, const std::string& button) {
    return page.findChild(button)->findInChildren<game::Translate>(true)->msgParam;
}

TEST_F(SettingsTest, TheControlsPageLabelsItsButtonsForTheInputInUse) {
    struct Case {
        const char* what;
        bool gamepad, keyboard, touch, webGL;
        int touchControls;
        const char* layout;
        const char* editor;
        bool layoutUsable;
        const char* hint;
    };
    // In the "both" row the keyboard decides the layout label while the gamepad decides the hint.
    // In the "neither" row touchControls is 3, which names no layout, and the label stays at the
    // S_UI_ARR of the scene text.
    const std::vector<Case> cases = {
        {"gamepad", true, false, false, false, 1, "S_UI_Gamepad", "S_UI_PersControls", false, "S_CtlGamepad"},
        {"keyboard", false, true, false, true, 1, "S_UI_Keyboard", "S_UI_PersControls", false, "S_CtlBrowser"},
        {"both", true, true, false, false, 1, "S_UI_Keyboard", "S_UI_PersControls", false, "S_CtlGamepad"},
        {"arrows", false, false, true, false, 1, "S_UI_ARR", "S_Personalized", true, "S_CtlTouch"},
        {"stick", false, false, true, false, 2, "S_UI_STI", "S_Personalized", true, "S_CtlTouch"},
        {"neither", false, false, false, false, 3, "S_UI_ARR", "", true, "S_CtlKeyboard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        // The globals outlast app.reset(), so every case sets all six, and does so before the load
        // because the page reads them when it starts.
        G::gamepadUsed = c.gamepad;
        G::keyboardUsed = c.keyboard;
        G::touchControlsUsed = c.touch;
        G::webGLControls = c.webGL;
        G::touchControls = c.touchControls;
        // God mode borrows the touch column instead of having its own, so it is on in the "arrows"
        // and "stick" rows and off in the others.
        G::godMode = c.touch;
        load(kControlsScene, "Test/Controls");
        app->frames(1);
        EXPECT_EQ(key(*last, "Layout"), c.layout);
        EXPECT_EQ(key(*last, "Editor"), c.editor);
        EXPECT_EQ(key(*last, "God"), c.touch ? "S_ON" : "S_OFF");
        EXPECT_EQ(world().findByName("Layout")->get<engine::Button>()->interactive, c.layoutUsable);
        EXPECT_EQ(world().findByName("Hint")->get<game::Translate>()->msgParam, c.hint);
        app.reset();
    }
}

TEST_F(SettingsTest, SwitchingToTheKeyboardRelabelsTheLayoutButtonAndTheCheckMarksFollowTheLevelAndHdr) {
    start();
    G::gamepadUsed = true;
    // The level and HDR are set before the page exists, so the check marks found later come from
    // the page reading the engine and not from a toggle.
    app->module<engine::Quality>().setLevel(2);
    app->module<engine::Quality>().pipeline(2)->hdr = true;
    load(kControlsScene, "Test/Controls");
    app->frames(1);
    auto page = world().findFirst<game::AutoCheckControlsUISettings>();
    EXPECT_EQ(key(*last, "Layout"), "S_UI_Gamepad");
    // gamepadUsed is still true here, so it is the argument that decides the label: false stands
    // for the keyboard.
    page->ChangeBntUITxt(false);
    EXPECT_EQ(key(*last, "Layout"), "S_UI_Keyboard");
    auto on = [&](const char* n) { return world().findByName(n)->get<engine::Toggle>()->checked(); };
    EXPECT_TRUE(on("High"));
    EXPECT_FALSE(on("Low") || on("Medium") || on("Ultra"));
    EXPECT_TRUE(on("HDR"));
    // The HDR check mark follows the switch every frame.
    app->module<engine::Quality>().pipeline(2)->hdr = false;
    // One frame is enough for the mark to follow, though nothing told the page of the change.
    app->frames(1);
    EXPECT_FALSE(on("HDR"));
}

TEST_F(SettingsTest, TheLayoutButtonIsDisabledWithAGamepadOrTheKeyboard) {
    struct Case {
        bool gamepad, keyboard;
        bool usable;
        const char* label;
    };
    // The scene text starts the label at S_UI_STI, so the last row shows that without a gamepad or
    // keyboard the component leaves both label and button alone.
    const std::vector<Case> cases = {
        {true, false, false, "S_UI_Gamepad"}, {false, true, false, "S_UI_Keyboard"}, {false, false, true, "S_UI_STI"}};
    for (const Case& c : cases) {
        start();
        G::gamepadUsed = c.gamepad;
        G::keyboardUsed = c.keyboard;
        // No frame runs between this load and the checks, so the component has to do its work
        // while the scene is being instantiated.
        load(R"({ "name": "Layout", "components": [ { "type": "Button" },
            { "type": "DisableBtnOnGamepad", "fields": { "btnUi": {"ref": "Layout", "component": "Button"} } } ],
            "children": [ { "name": "Txt", "components": [ { "type": "TextView" },
                { "type": "Translate", "fields": { "msgParam": "S_UI_STI" } } ] } ] })",
             "Test/Layout");
        engine::Object& layout = *last;
        EXPECT_EQ(layout.get<engine::Button>()->interactive, c.usable);
        EXPECT_EQ(layout.findInChildren<game::Translate>()->msgParam, c.label);
        app.reset();
    }
}

// The low toggle on its panel: the confirm button and the medium toggle around it.
const char* kLowScene = R"({ "name": "Panel", "children": [
  { "name": "Ok", "components": [ { "type": "Button" } ] },
  { "name": "Medium", "components": [ { "type": "Toggle" } ] },
  { "name": "LowPanel", "components": [ { "type": "UILowOnlyAndroid", "fields": {
        "btnCtlOk": {"ref": "Panel/Ok", "component": "Button"},
        "toggleMed": {"ref": "Panel/Medium", "component": "Toggle"} } } ],
    "children": [ { "name": "Low", "components": [ { "type": "ImageView" }, { "type": "Toggle" } ],
        "children": [ { "name": "Txt", "components": [ { "type": "TextView" }, { "type": "Translate" } ] } ] } ] } ] })";

// Away from phones the toggle stays visible but half transparent, with another label, and cannot
// be used. The links between the neighbouring controls have to change with it.
TEST_F(SettingsTest, TheLowToggleIsUsableOnlyOnPhones) {
    for (bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "elsewhere");
        start(phone ? engine::PlatformKind::Android : engine::PlatformKind::Other);
        load(kLowScene, "Test/Low");
        app->frames(1);
        engine::Object& low = *world().findByName("LowPanel")->findChild("Low");
        auto* toggleLow = low.get<engine::Toggle>();
        auto* ok = world().findByName("Ok")->get<engine::Button>();
        auto* medium = world().findByName("Medium")->get<engine::Toggle>();
        const float alpha = phone ? 1.0f : 0.5f;
        EXPECT_FLOAT_EQ(low.get<engine::ImageView>()->colour.a, alpha);
        EXPECT_FLOAT_EQ(low.findChild("Txt")->get<engine::TextView>()->colour().a, alpha);
        EXPECT_EQ(low.findInChildren<game::Translate>()->msgParam, phone ? "S_Low" : "S_Low_Mobile");
        EXPECT_EQ(toggleLow->interactive, phone);
        // On a phone the links from Ok and from Medium both lead to the low toggle. Elsewhere they
        // lead to each other, so moving by gamepad or keys does not land on a control that cannot
        // be used.
        if (phone) {
            EXPECT_EQ(ok->navRight.get(), toggleLow);
            EXPECT_EQ(medium->navLeft.get(), toggleLow);
        } else {
            EXPECT_EQ(ok->navRight.get(), medium);
            EXPECT_EQ(medium->navLeft.get(), ok);
        }
        app.reset();
    }
}

} // namespace
