/*
 * Decides which scene follows the current one and asks for it. A touch leads through exitTouched
 * to LoadLevel, for a saved map, or to NextLevel, which walks the chain from a numbered map to
 * CompleteLevel and on to the map after lastLevel. Scene requests go through requestScene, which
 * sets sceneRequested_; NextLevel, LoadLevel and FinishGame test that flag first, so later calls
 * on the same exit do nothing. begin has to run before them, since the choice rests on
 * currentScene.
 */
#include "game/flow/chain/end_map.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/menus/screens/loading_scene.hpp"
#include "game/presentation/sections/hide_n_seek.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

// lastLevel is an index into the list chosen here, so searching and indexing must both use this
// function.
const GlobalVarsInGame::StringList& mapOrder() {
    return G::isDemo ? G::demoMapOrder : G::fullMapOrder;
}

} // namespace

void EndMap::describe(engine::TypeBuilder<EndMap>& t) {
    t.field("loadLevel", &EndMap::loadLevel).field("easyMode", &EndMap::easyMode);
    t.method("NextLevel", &EndMap::NextLevel)
        .method("LoadLevel", &EndMap::LoadLevel)
        .method("FinishGame", &EndMap::FinishGame)
        .method("GameOver", &EndMap::GameOver);
}

void EndMap::begin() {
    playerController = world().findFirst<PlayersController>();
    loadingScene = world().findFirst<LoadingScene>();
    globalVarsInGame = world().findFirst<GlobalVarsInGame>();
    gM = world().findFirst<GameManager>();
    currentScene = world().activeScene().name;
    // NextLevel tests only whether this holds a value, as the sign that the scene is a numbered
    // map.
    if (StartsWithMapAndContainsDigits(currentScene)) mapWihoutNumber = currentScene.substr(0, 3);
    // Each hub door hands on its own difficulty; every other exit keeps the one in force.
    if (currentScene != "ChooseMenu") easyMode = G::easyMode;
}

void EndMap::triggerBegin(engine::Collider& other) {
    exitTouched(other.object());
}

void EndMap::collisionBegin(const engine::Collision& collision) {
    if (collision.otherObject) exitTouched(*collision.otherObject);
}

void EndMap::exitTouched(const engine::Object& other) {
    if (other.tag() != "PlayerOne") return;
    if (sceneRequested_) return;
    if (G::playerOnTrolley) G::playerOnTrolley = false;
    // Written before the scene is chosen, because the EndMap of the next scene reads it in begin.
    // NextLevel called without a touch leaves the difficulty as it was.
    G::easyMode = easyMode;
    if (playerController) playerController->goToExit = false;
    if (loadLevel)
        LoadLevel();
    else
        NextLevel();
}

void EndMap::NextLevel() {
    if (sceneRequested_) return;
    // The time is taken now, while the scene being left is still the active one, which is what an
    // empty name refers to.
    ClearLevelDataTime(std::nullopt);
    G::gonnaChangeScene = true;
    // The last map of the order ends the game, also when it was entered without the completion screen.
    if (G::lastLevel == G::endGameLevelNum || GetSceneIndexInOrder(currentScene) == G::endGameLevelNum)
        endGameLevel = true;

    if (currentScene == "Tutorial") {
        newBeginning(ResetMoment::TutorialExit);
        requestScene("MainMenu");
        gM = world().findFirst<GameManager>();
        // Set after newBeginning, so the reset has already run and cannot undo it; the preference
        // below keeps it beyond this session.
        G::tutorialIsDone = true;
        engine::Preferences& prefs = app().prefs();
        prefs.writeInt("tutorialIsDone", 1);
        prefs.save();
        removeMapSections();
        return;
    }
    if (currentScene == "ChooseMenu") {
        requestScene("Intro");
        return;
    }
    if (currentScene == "Intro") {
        newBeginning(ResetMoment::IntroEnd);
        const auto& order = mapOrder();
        if (order.empty()) {
            engine::log::error("EndMap: the map order is empty; nothing to load after the intro");
            return;
        }
        requestScene(order.front());
        return;
    }
    if (mapWihoutNumber && !endGameLevel) {
        // Remembered for the EndMap of the completion screen, which picks the following map from
        // it. A map outside the order stores -1, and that screen then loads nothing.
        G::lastLevel = GetSceneIndexInOrder(currentScene);
        requestScene("CompleteLevel");
        afterRequest();
        return;
    }

    if (currentScene != "CompleteLevel") {
        // The last map skips the completion screen and arrives here. No scene has been requested
        // yet, so FinishGame passes its own guard.
        if (endGameLevel) FinishGame();
        return;
    }
    if (!G::isDemo && endGameLevel) return;
    // In the demo, indices 0 and 1 go on to the next map, index 2 ends the demo, and a higher one
    // does nothing.
    if (G::isDemo && G::lastLevel > 1) {
        if (G::lastLevel == 2) {
            G::endDemo = true;
            FinishGame();
        }
        return;
    }
    // With nine maps, lastLevel 3 loads index 4, while lastLevel 8 gives 9 >= 9 and returns, which
    // keeps the lookup below in range.
    const auto& order = mapOrder();
    // Any index outside the order, not only the "not found" -1, leaves the screen where it is.
    if (G::lastLevel < 0 || static_cast<size_t>(G::lastLevel) + 1 >= order.size()) return;
    GlobalVarsInGame::RestoreKeysFromLvlToLvl();
    GlobalVarsInGame::RestoreTotalsFromLvlToLvl();
    G::lastLevel = G::lastLevel + 1;
    requestScene(order[static_cast<size_t>(G::lastLevel)]);
    // CompletedLvlRecount adds lvlTime to the whole-game time when it begins, so the value has to
    // last until the completion screen is left.
    G::lvlTime = 0;
    afterRequest();
}

void EndMap::LoadLevel() {
    if (sceneRequested_) return;
    // The saved name becomes a scene load, so only a map of the order in force is accepted.
    const auto& order = mapOrder();
    if (!G::lastLevelPlayed || std::find(order.begin(), order.end(), *G::lastLevelPlayed) == order.end()) {
        engine::log::error("EndMap: the saved map '" + G::lastLevelPlayed.value_or("(none)") +
                           "' is not in the map order; nothing loaded");
        return;
    }
    G::gonnaChangeScene = true;
    // Without a start time, entering the saved map counts as a first entry: fresh level time, autosave.
    ClearLevelDataTime(G::lastLevelPlayed);
    requestScene(*G::lastLevelPlayed);
    if (!G::hasSwordOnLoading) {
        G::hasSword = false;
        G::holdingSword = false;
    }
}

void EndMap::FinishGame() {
    if (sceneRequested_) return;
    // When NextLevel led here, the start time is already erased; this call then finds nothing and
    // leaves the measured time alone.
    ClearLevelDataTime(std::nullopt);
    G::gonnaChangeScene = true;
    newBeginning(ResetMoment::FinishGame);
    requestScene("MainMenu");
    afterRequest();
}

void EndMap::GameOver() {
    FinishGame();
}

void EndMap::ClearLevelDataTime(const std::optional<std::string>& sceneName) {
    std::string name = sceneName && !sceneName->empty() ? *sceneName : world().activeScene().name;
    auto found = G::sceneStartTimes.find(name);
    if (found == G::sceneStartTimes.end()) return;
    // A start at 120 s and a clock at 185.5 s give 65.5 s. Erasing the entry afterwards means one
    // entry into a scene is measured once; without an entry lvlTime keeps its value.
    G::lvlTime = static_cast<float>(app().clock().realTime()) - found->second;
    G::sceneStartTimes.erase(found);
}

// Returns -1 for a scene outside the order in force, so a caller must check the range before using
// the result as an index.
int EndMap::GetSceneIndexInOrder(const std::string& sceneName) {
    const auto& order = mapOrder();
    auto found = std::find(order.begin(), order.end(), sceneName);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

bool EndMap::StartsWithMapAndContainsDigits(const std::string& sceneName) {
    return GameManager::StartsWithMapAndContainsDigits(sceneName);
}

std::string EndMap::FormatTime(float seconds) {
    return GameManager::FormatTime(seconds);
}

void EndMap::newBeginning(ResetMoment moment) {
    // The instance found in begin is preferred; the static one serves when that reference is
    // empty.
    GlobalVarsInGame* globals = globalVarsInGame ? globalVarsInGame.get() : G::inst.get();
    if (!globals) {
        engine::log::error("EndMap: no GlobalVarsInGame in the scene; the game-wide state was not reset");
        return;
    }
    globals->resetFor(moment);
}

void EndMap::requestScene(const std::string& sceneName) {
    // Set before the load is asked for, so a touch reported while it is under way is refused.
    // Nothing in this class clears it again.
    sceneRequested_ = true;
    if (!loadingScene) loadingScene = world().findFirst<LoadingScene>();
    if (loadingScene) {
        loadingScene->LoadScene(sceneName);
        return;
    }
    // Without the loading screen the chain must still go on, only without its progress bar.
    engine::log::error("EndMap: no LoadingScene in the scene; loading '" + sceneName + "' directly");
    world().load(sceneName);
}

void EndMap::afterRequest() {
    // Looked up again because removeMapSections works on gM and does nothing when it is empty.
    gM = world().findFirst<GameManager>();
    removeMapSections();
}

void EndMap::removeMapSections() {
    // The sections stay as they are while the next scene loads.
    if (!gM) return;
    if (HideNSeek* sections = gM->get<HideNSeek>()) world().destroy(sections);
}

} // namespace game
