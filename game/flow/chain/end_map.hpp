#pragma once
// The exit of a scene: when the hero touches it, it picks the next scene of the chain from the current
// scene, the map order and the difficulty, takes the level time, and resets the game-wide state where a
// run begins or ends. The intro's end and the final credits call the same operation without a touch.
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

class GameManager;
class LoadingScene;
class PlayersController;

class EndMap : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EndMap>& t);

    // Fields in declared order; the scene data sets loadLevel and easyMode.
    engine::Ref<GameManager> gM;
    engine::Ref<GlobalVarsInGame> globalVarsInGame;
    engine::Ref<PlayersController> playerController;
    std::string currentScene;
    engine::Ref<LoadingScene> loadingScene;
    std::optional<std::string> mapWihoutNumber;
    bool loadLevel = false;
    bool easyMode = false;
    bool endGameLevel = false;
    float lastlvlStartTime = 0;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void collisionBegin(const engine::Collision& collision) override;

    void NextLevel();
    void LoadLevel();
    void FinishGame();
    void GameOver();
    // Takes the level time of the named scene (none or empty: the active one) and forgets its start.
    void ClearLevelDataTime(const std::optional<std::string>& sceneName);
    static int GetSceneIndexInOrder(const std::string& sceneName);
    static bool StartsWithMapAndContainsDigits(const std::string& sceneName);
    static std::string FormatTime(float seconds);

    // This exit has asked for a scene; it asks for none again, so a second touch never skips a map.
    bool sceneRequested() const { return sceneRequested_; }

private:
    void exitTouched(const engine::Object& other);
    void newBeginning(ResetMoment moment);
    void requestScene(const std::string& sceneName);
    void afterRequest();
    void removeMapSections();

    bool sceneRequested_ = false;
};

} // namespace game
