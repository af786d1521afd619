#pragma once
// The per-scene manager: sets the scene up shortly after it starts, watches the input device, keeps the
// menus working while game time stands still, and opens and closes the pause menu. Health, death,
// respawn and the projectile caps belong to the same class and are defined with their own sources.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/pools/projectile_caps.hpp"
#include "game/presentation/audio/sound.hpp"

namespace engine {
class Button;
class Keyboard;
class StateAnimator;
class TextView;
} // namespace engine

namespace game {

class ChangeCameraOnTrolley;
class DeathLineScript;
class GlobalVarsInGame;
class LanguageController;
class Map07Manager;
class Map08Manager;
class MenuController;
class PersonalizeControls;
class PlatformController;
class PlayerOneScript;
class PlayersController;
class Respawn;
class SettingsController;
class SettingsQuality;
class SettingsSelectedMenu;
class SoundManager;
class StoreAndRestoreDefaultCont;
class XMLReader;

class GameManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GameManager>& t);

    // Fields in declared order; the scene data sets the ones listed in describe().
    bool onLogo = false;
    engine::TemplateRef startingRocks;
    engine::Vec2 startingRocksPos;
    engine::Vec2 startingTrolleyPos;
    engine::TemplateRef newTrolley;
    bool nightMode = false;
    bool forceNightModeUI = false;
    bool Mouse = false;
    engine::TemplateRef playerOne;
    engine::TemplateRef playerOneNaked;
    engine::Ref<PlayersController> pContr;
    // The input service's keyboard, owned by it.
    engine::Keyboard* keyboard = nullptr;
    bool previousGamepadDetected = false;
    bool firstTimeLookGPad = true;
    engine::Ref<GlobalVarsInGame> globalVars;
    engine::Ref<Respawn> respawn;
    engine::Ref<PlatformController> platCont;
    bool playerOneIsDead = false;
    engine::Ref<PersonalizeControls> personalizeControls;
    engine::Ref<engine::Button> btnUi;
    engine::Ref<XMLReader> xmlreader;
    engine::Ref<LanguageController> langC;
    engine::Ref<PlayerOneScript> pOneScript;
    std::vector<engine::Ref<engine::Object>> hammersInGame;
    std::vector<engine::Ref<engine::Object>> arrowsInGame;
    std::vector<engine::Ref<engine::Object>> enemyArrowsInGame;
    std::vector<engine::Ref<engine::Object>> plungersInGame;
    std::vector<engine::Ref<engine::Object>> mapOrder;
    engine::Ref<SettingsQuality> settingsQuality;
    std::string currentLang;
    engine::Ref<engine::StateAnimator> animatorSettings;
    engine::Ref<engine::StateAnimator> animMainMenu;
    engine::Ref<engine::Object> canvasPause;
    engine::Ref<engine::Object> pauseBox;
    engine::Ref<engine::Object> pauseBtn;
    engine::Ref<engine::Object> canvasControls;
    engine::Ref<StoreAndRestoreDefaultCont> storeDefCont;
    engine::Ref<SettingsSelectedMenu> settingsMenuContr;
    engine::Ref<SettingsController> settingsController;
    float startTimelvl = 0;
    engine::Ref<engine::TextView> coinTxt;
    engine::Ref<engine::Object> uiCoin;
    engine::Ref<engine::Object> bgCoins;
    engine::Ref<engine::TextView> livesText;
    engine::Ref<engine::TextView> ScoreOnPauseMenu;
    engine::TemplateRef txtScoreGO;
    engine::Ref<MenuController> menuController;
    engine::Ref<engine::Object> canvasMain;
    std::string last;
    std::optional<std::string> lastCoin;
    std::optional<std::string> lastLives;
    std::optional<std::string> lastScore;
    bool settingTouchControlsLoaded = false;
    engine::Ref<GlobalVarsInGame> globalVarsInGame;
    engine::SceneInfo scene;
    Sound currentMapSong;
    engine::Ref<SoundManager> soundManager;
    std::string tmpMusicNamePlaying;
    bool forestAmbientSound = false;
    std::string currentSceneName;
    std::optional<std::string> mapWihoutNumber;
    engine::Ref<engine::Object> canvasDied;
    bool firstTimeCheck = true;
    engine::Ref<DeathLineScript> deathLine;
    bool previousPlayerOnTrolley = false;
    engine::Ref<ChangeCameraOnTrolley> cameraTrolley;
    float DeadGodCoolDown = 0;
    engine::Ref<Map07Manager> map07Manager;
    engine::Ref<Map08Manager> map08Manager;

    // Hooks.
    void onEnable() override;
    void begin() override;
    void frame() override;

    // Scene set-up.
    void StarterPack();
    void CalculateLvlTotals();
    // Components of the type in the loaded scenes and kept objects, inactive ones included.
    template <class T> int CountObjectsOfType() { return world().countAll<T>(); }
    void GetSceneTime();
    void SaveMap();
    void SoundOn();
    void DelayedSoundOn(float secs);
    void DelayedGetAndPlayMusic();
    void Init();
    void LangStart();
    static bool StartsWithMapAndContainsDigits(const std::string& name);

    // Input devices and the per-frame checks.
    void DetectGamepad();
    void DetectKeyboard();
    void CheckPersControls();
    void CheckAgressiveness();
    void ChangeCameraIfPlayerIsOnTrolley();

    // Pause.
    void PauseBtn();
    void UnpauseBtn();
    void PauseTime();
    void UnpauseTime();
    void ColorToAlpha(engine::Object& object, float toAlpha);
    void CoinCounter();
    void LiveCounter();
    void ScoreCounter();
    void TurnPauseBoxToZero();
    void restoreMainMenu();
    void TurnPauseBoxOn();
    void MakeSureToActivateCanvasPause();

    // Health, death and respawn (game_manager_health.cpp).
    void CheckHealth(engine::Object& player, engine::Object& collision);
    void Dead();
    void LoseArmorSound();
    void VisualyHealth(engine::Object& player, engine::Object* collision);
    void StartingVisualHealth(engine::Object& player);
    engine::Routine DelayedDeadGod(engine::Ref<engine::Object> player, bool restoreHealth);
    void DeadGod(engine::Object* player, bool restoreHealth);
    void Respawning(engine::Object* player);
    void PrepareTrolleyAndRocks();
    void ShowDeadScreen();
    void GameOver();
    void RebootLvl();

    bool getNigthMode() const { return nightMode; }
    static std::string FormatTime(float seconds);
    void RestartMap();

    // Caps on live projectiles, on this scene's lists.
    void DeleteFirstArrow() { ProjectileCaps::DeleteFirstArrow(arrowsInGame); }
    void DeleteFirstEArrows() { ProjectileCaps::DeleteFirstEArrows(enemyArrowsInGame); }
    void DeleteFirstHammer() { ProjectileCaps::DeleteFirstHammer(hammersInGame); }
    void DeleteFirstPlunger() { ProjectileCaps::DeleteFirstPlunger(plungersInGame); }
    void UnplugPlunger(int plungerNum) { ProjectileCaps::UnplugPlunger(plungersInGame, plungerNum); }

private:
    // The scenes where the pause menu neither stops time nor shows the counters.
    bool inMenuScene() const;

    // The callable members of health, death and respawn, for describe().
    static void describeHealth(engine::TypeBuilder<GameManager>& t);
    // The kept instance holding the hero's health, looked up again when gone; null (logged) when none.
    GlobalVarsInGame* healthStore();
    // The hero controller, looked up again when gone.
    PlayersController* heroController();
    void playSound(const std::string& name);
};

} // namespace game
