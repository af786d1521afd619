/*
 * Prepares a scene in steps. begin sets the platform options and, except on the logo scene,
 * schedules StarterPack, which counts the map's contents, restores quality, finds the scene's
 * managers and menu objects, and starts music and language. Much of the result goes into the
 * static members of GlobalVarsInGame, which outlive this component, so some steps run only when a
 * value is not there yet. Delayed steps are called by name and depend on the names registered in
 * describe.
 */
#include "game/flow/state/game_manager.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <regex>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/render/quality.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/text_view.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/flow/chain/map07_manager.hpp"
#include "game/flow/chain/map08_manager.hpp"
#include "game/flow/checkpoints/respawn.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/crates/crate.hpp"
#include "game/level/crates/crate_chest.hpp"
#include "game/level/pickups/collectables.hpp"
#include "game/level/pickups/hidden_map.hpp"
#include "game/level/pickups/key.hpp"
#include "game/level/platforms/platform_controller.hpp"
#include "game/level/platforms/platform_hidden.hpp"
#include "game/menus/main/menu_controller.hpp"
#include "game/menus/pause/change_icon_night.hpp"
#include "game/menus/pause/settings_controller.hpp"
#include "game/menus/settings/settings_quality.hpp"
#include "game/menus/touch/store_and_restore_default_cont.hpp"
#include "game/presentation/audio/sound_manager.hpp"
#include "game/presentation/camera/change_camera_on_trolley.hpp"
#include "game/presentation/graphics/refresh_pipeline.hpp"
#include "game/text/localisation/language_controller.hpp"
#include "game/text/localisation/xml_reader.hpp"

namespace game {

namespace {
// Seconds after the scene starts until the starting items are handed out.
constexpr double kStarterPackDelay = 0.1;
// Seconds from turning the sound on until the map's music starts.
constexpr double kMusicDelay = 0.5;
} // namespace

namespace {

using G = GlobalVarsInGame;

// The language codes a stored preference may select; anything else falls back to the scene's default.
bool knownLanguage(const std::string& code) {
    // The comparison is case-sensitive, so "eng" or an empty string counts as unknown.
    return code == "ENG" || code == "ESP" || code == "CAT" || code == "ZHO";
}

} // namespace

void GameManager::describe(engine::TypeBuilder<GameManager>& t) {
    t.field("onLogo", &GameManager::onLogo)
        .field("startingRocks", &GameManager::startingRocks)
        .field("newTrolley", &GameManager::newTrolley)
        .field("nightMode", &GameManager::nightMode)
        .field("forceNightModeUI", &GameManager::forceNightModeUI)
        .field("Mouse", &GameManager::Mouse)
        .field("playerOne", &GameManager::playerOne)
        .field("playerOneNaked", &GameManager::playerOneNaked)
        .field("currentLang", &GameManager::currentLang)
        .field("canvasPause", &GameManager::canvasPause)
        .field("canvasControls", &GameManager::canvasControls)
        .field("coinTxt", &GameManager::coinTxt)
        .field("uiCoin", &GameManager::uiCoin)
        .field("bgCoins", &GameManager::bgCoins)
        .field("livesText", &GameManager::livesText)
        .field("ScoreOnPauseMenu", &GameManager::ScoreOnPauseMenu)
        .field("txtScoreGO", &GameManager::txtScoreGO)
        .field("canvasMain", &GameManager::canvasMain)
        .field("currentMapSong", &GameManager::currentMapSong)
        .field("forestAmbientSound", &GameManager::forestAmbientSound)
        .field("canvasDied", &GameManager::canvasDied);
    // callLater finds its target by these strings. Renaming StarterPack, SoundOn or
    // DelayedGetAndPlayMusic means changing the name here and in the callLater calls too.
    t.method("StarterPack", &GameManager::StarterPack)
        .method("CalculateLvlTotals", &GameManager::CalculateLvlTotals)
        .method("GetSceneTime", &GameManager::GetSceneTime)
        .method("SaveMap", &GameManager::SaveMap)
        .method("SoundOn", &GameManager::SoundOn)
        .method("DelayedSoundOn", &GameManager::DelayedSoundOn)
        .method("DelayedGetAndPlayMusic", &GameManager::DelayedGetAndPlayMusic)
        .method("Init", &GameManager::Init)
        .method("LangStart", &GameManager::LangStart)
        .method("DetectGamepad", &GameManager::DetectGamepad)
        .method("DetectKeyboard", &GameManager::DetectKeyboard)
        .method("CheckPersControls", &GameManager::CheckPersControls)
        .method("CheckAgressiveness", &GameManager::CheckAgressiveness)
        .method("ChangeCameraIfPlayerIsOnTrolley", &GameManager::ChangeCameraIfPlayerIsOnTrolley)
        .method("PauseBtn", &GameManager::PauseBtn)
        .method("UnpauseBtn", &GameManager::UnpauseBtn)
        .method("PauseTime", &GameManager::PauseTime)
        .method("UnpauseTime", &GameManager::UnpauseTime)
        .method("CoinCounter", &GameManager::CoinCounter)
        .method("LiveCounter", &GameManager::LiveCounter)
        .method("ScoreCounter", &GameManager::ScoreCounter)
        .method("TurnPauseBoxToZero", &GameManager::TurnPauseBoxToZero)
        .method("restoreMainMenu", &GameManager::restoreMainMenu)
        .method("TurnPauseBoxOn", &GameManager::TurnPauseBoxOn)
        .method("MakeSureToActivateCanvasPause", &GameManager::MakeSureToActivateCanvasPause)
        .method("RestartMap", &GameManager::RestartMap);
    describeHealth(t);
}

void GameManager::onEnable() {
    // Assigned in both cases, so entering any other scene also clears the flag left by the main
    // menu.
    G::inMenus = world().activeScene().name == "MainMenu";
}

void GameManager::begin() {
    engine::Platform& platform = app().platform();
    platform.screenNeverSleeps = true;
    platform.targetFrameRate = -1;
    G::gonnaChangeScene = false;
    // With Mouse set the cursor is left as it was; nothing here makes it visible or unlocks it.
    if (!Mouse) {
        platform.cursorVisible = false;
        platform.cursorLocked = true;
    }
    // The logo scene stops here, so begin schedules no counting, music or language set-up for it.
    if (onLogo) {
        if (auto refresh = world().findFirst<RefreshPipeline>()) refresh->RefreshCurrentPipeline();
        return;
    }
    callLater("StarterPack", kStarterPackDelay);
}

void GameManager::StarterPack() {
    // A respawn interrupted by the last scene change must not block every respawn of this one.
    G::respawnCalled = false;

    engine::Preferences& prefs = app().prefs();
    // Only ever switches the flag on; a stored 0 does not clear one already set in this session.
    if (prefs.readInt("tutorialIsDone", 0) == 1) G::tutorialIsDone = true;
    CalculateLvlTotals();
    scene = world().activeScene();
    currentSceneName = scene.name;
    GetSceneTime();
    G::nightMode = nightMode;
    G::forceNightModeUI = forceNightModeUI;
    G::alreadyEnabled = false;

    auto& quality = app().module<engine::Quality>();
    // With no stored value this is 0, so the quality level is then brought to 0 as well.
    int lastQuality = prefs.readInt("LastQuality", 0);
    if (quality.level() != lastQuality) {
        quality.setLevel(lastQuality);
        prefs.writeInt(engine::Quality::preferenceKey, 0);
        engine::log::info("quality " + std::to_string(quality.level()) + " restored from LastQuality");
    }

    settingsQuality = world().findFirst<SettingsQuality>(true);
    // Runs after the stored level is restored, so the settings see the final quality level.
    if (settingsQuality) settingsQuality->CheckQuality();

    globalVars = world().findFirst<GlobalVarsInGame>();
    // A missing store is logged and the rest of the set-up still runs.
    if (globalVars)
        globalVars->playerHealth = globalVars->startingHealth;
    else
        engine::log::error("GameManager: no GlobalVarsInGame in the scene; health not refilled");

    menuController = world().findFirst<MenuController>();
    settingsController = world().findFirst<SettingsController>();
    storeDefCont = world().findFirst<StoreAndRestoreDefaultCont>();
    cameraTrolley = get<ChangeCameraOnTrolley>();

    if (canvasPause)
        pauseBox = canvasPause->child(0);
    else
        engine::log::error("GameManager: canvasPause is not set");

    if (!canvasControls) canvasControls = world().findByName("CanvasControls");
    // An exception in this block is logged and costs only the night icon; sound and language are
    // still set up below. pauseBtn may already be set when the icon turns out to be missing.
    try {
        pauseBtn = canvasControls->findChild("Pause");
        ChangeIconNight* icon = pauseBtn->get<ChangeIconNight>();
        if (!icon) throw engine::MissingReference("the pause button has no ChangeIconNight");
        icon->ChangeNightIcon();
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }

    SoundOn();
    // In the main menu Init is skipped, so the hero, respawn and platform references are not
    // looked up here, and level and lvlNum keep their values.
    if (scene.name != "MainMenu") {
        Init();
        G::level = "Level_";
        G::lvlNum = 0;
    }
    // The scene data always names the hero template; there is no live object to stand in for it.
    if (playerOne.empty()) engine::log::warning("GameManager: playerOne (the hero template) is not set");
    LangStart();
    // A browser turns the flag on; on other platforms it keeps the value it had.
    if (app().platform().kind == engine::PlatformKind::Browser || G::webGLControls) G::webGLControls = true;
    // Keeps the first three characters, so "Map07" gives "Map". For a name like "MainMenu" the
    // field is not assigned.
    if (StartsWithMapAndContainsDigits(currentSceneName)) mapWihoutNumber = currentSceneName.substr(0, 3);
    map07Manager = world().findFirst<Map07Manager>();
    map08Manager = world().findFirst<Map08Manager>();
}

void GameManager::CalculateLvlTotals() {
    // Secrets are two kinds of component added together: 2 hidden maps and 3 hidden platforms give
    // 5. These totals replace those of the previous scene.
    G::totalSecretsLvl = CountObjectsOfType<HiddenMap>() + CountObjectsOfType<PlatformHidden>();
    G::totalChestsLvl = CountObjectsOfType<CrateChest>();
    G::totalCratesLvl = CountObjectsOfType<Crate>();
    G::totalEnemiesLvl = CountObjectsOfType<EnemiesDamage>();
    G::totalCollectableLvl = CountObjectsOfType<Collectables>();
    G::totalKeysLvl = CountObjectsOfType<Key>();
}

void GameManager::GetSceneTime() {
    const std::string& name = world().activeScene().name;
    // Only the first start of a scene name is recorded. While its entry remains, a restart of the
    // map returns here, without saving again and without moving the start time.
    if (G::sceneStartTimes.count(name)) return;
    SaveMap();
    G::sceneStartTimes[name] = static_cast<float>(app().clock().realTime());
}

// Saves in easy mode only, and only when the scene's name is in the active map order; the main
// menu or a hub outside that order saves nothing.
void GameManager::SaveMap() {
    if (!G::easyMode) return;
    const std::string& name = world().activeScene().name;
    const auto& order = G::isDemo ? G::demoMapOrder : G::fullMapOrder;
    for (const std::string& entry : order)
        if (entry == name) G::Save();
}

// Only schedules the music, so the delays add up: DelayedSoundOn(2) starts it about 2.5 seconds
// later.
void GameManager::SoundOn() {
    callLater("DelayedGetAndPlayMusic", kMusicDelay);
}

void GameManager::DelayedSoundOn(float secs) {
    callLater("SoundOn", secs);
}

void GameManager::DelayedGetAndPlayMusic() {
    soundManager = world().findFirst<SoundManager>();
    // Resources are loaded before the calls below ask for music and ambient sound.
    soundManager->LoadResources();
    soundManager->ResotreMusicAudioSource();
    soundManager->GetAndPlayMusic(currentMapSong);
    soundManager->FadeIn(0.5f, 0.2f);
    soundManager->Play("forestAmbient", !forestAmbientSound);
}

void GameManager::Init() {
    pContr = world().findFirst<PlayersController>();
    respawn = world().findFirst<Respawn>();
    platCont = world().findFirst<PlatformController>();
}

void GameManager::LangStart() {
    // The language is shared between scenes: once set, later scenes keep it and do not read the
    // preference again.
    if (!G::lang) {
        std::string stored = app().prefs().readString("currentLang", currentLang);
        if (!knownLanguage(stored)) {
            // Warns only when the stored code differs from the scene's default. The default itself
            // is not checked against the known codes and is used as it is.
            if (stored != currentLang)
                engine::log::warning("GameManager: unknown stored language '" + stored + "', using '" + currentLang +
                                     "'");
            stored = currentLang;
        }
        G::lang = stored;
    }
    xmlreader = world().findFirst<XMLReader>();
    // The texts file for the chosen language is opened before UpdateTxts, so the refresh comes
    // after the switch.
    if (xmlreader) xmlreader->OpenXML(G::lang);
    langC = world().findFirst<LanguageController>();
    if (langC) langC->UpdateTxts();
}

// The digits must follow "Map" directly at the start of the name: "Map07" and "Map12b" match,
// while "Map", "map07" and "OldMap07" do not. The static pattern is built once, on the first call.
bool GameManager::StartsWithMapAndContainsDigits(const std::string& name) {
    static const std::regex pattern("^Map\\d+");
    return std::regex_search(name, pattern);
}

std::string GameManager::FormatTime(float seconds) {
    // NaN, infinity and negative times become 0, shown as "00:00". The finite test must come
    // before the cast, because converting NaN or infinity to int is undefined.
    int whole = std::isfinite(seconds) && seconds > 0 ? static_cast<int>(std::floor(seconds)) : 0;
    char buf[32];
    // Minutes are not carried into hours: 125.9 seconds gives "02:05" and 3725 gives "62:05".
    std::snprintf(buf, sizeof buf, "%02d:%02d", whole / 60, whole % 60);
    return buf;
}

void GameManager::RestartMap() {
    // Set before the load so that code running until the switch can see it coming; begin clears it
    // again in the reloaded scene.
    G::gonnaChangeScene = true;
    world().load(world().activeScene().name);
}

} // namespace game
