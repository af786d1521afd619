/*
 * Expands one field list into class-wide members that game code reads and writes as
 * GlobalVarsInGame::name, with no accessor in between. State flows in two directions through it:
 * the reset methods bring groups of fields back at fixed moments, while IntegrateLoadedData fills
 * many of them from a decoded save record. SaveSystem shares the same record, reading currentSlot
 * to find its file and isDemo to choose the map order, so both must be right before a save or a
 * load. The static methods can run with no component alive; the others need the instance, because
 * health and fonts live there.
 */
#pragma once
// The one store of game-wide state. The class-wide fields form one process-wide record that every
// subsystem reads and writes directly and that lives until the process ends; the component instance,
// kept across scene loads, holds the hero's health and the default fonts.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/tilemap/cell.hpp"

namespace engine {
// A declaration is enough here, because TileLayer appears only as the parameter of engine::Ref.
// Code that reaches through firstTilemap or lastTilemap has to include the tile layer's own
// header.
class TileLayer;
} // namespace engine

namespace game {

// Named only as a const reference parameter, so this widely included header does not pull in the
// record's layout. global_vars_in_game_save.cpp includes the full type before it reads any field.
class DataToSave;
class GlobalVarsInGame;
// Held through std::shared_ptr, which may be declared, copied and released while the type is
// incomplete, since the deleter is fixed where the object is created. Only code that creates the
// object or calls into it needs the full definition.
class PlayerOneInputAction;

// An integer cell of a tile grid (x, y, z).
using GridCell = engine::Cell;

// Every class-wide field once, in declared order: X(type, name, default at process start), the types
// being GlobalVarsInGame's own aliases. Strings that may be none are optional (none differs from "");
// object fields are Refs, so an object kept from an earlier scene counts as none once it is gone. Fonts
// are named as the text components name them.
#define GAME_GLOBAL_VARS_IN_GAME_FIELDS(X)                                                                             \
    /* Progress and difficulty */                                                                                      \
    X(InstanceRef, inst, {})                                                                                           \
    X(bool, tutorialIsDone, false)                                                                                     \
    X(bool, childPlay, false)                                                                                          \
    X(bool, savedGameExist, false)                                                                                     \
    X(OptString, currentSlot, std::nullopt)                                                                            \
    X(OptString, lastLevelPlayed, std::nullopt)                                                                        \
    X(bool, easyMode, false)                                                                                           \
    X(StringList, demoMapOrder, (GlobalVarsInGame::StringList{"Map01", "Map03DEMO", "Map02"}))                         \
    X(StringList, fullMapOrder,                                                                                        \
      (GlobalVarsInGame::StringList{"Map01", "Map02", "Map03", "Map04", "Map05", "Map06", "Map07", "Map08", "Map09"})) \
    X(StartTimes, sceneStartTimes, {})                                                                                 \
    /* Hands and inventory */                                                                                          \
    X(OptString, currentEquipedWeapon, std::nullopt)                                                                   \
    X(OptString, lastEquipedWeapon, std::nullopt)                                                                      \
    X(bool, playerIsIlluminated, false)                                                                                \
    X(bool, nightMode, false)                                                                                          \
    X(bool, forceNightModeUI, false)                                                                                   \
    X(bool, pushNGrab, false)                                                                                          \
    X(bool, holdingSword, false)                                                                                       \
    X(bool, holdingBow, false)                                                                                         \
    X(bool, holdingBomb, false)                                                                                        \
    X(bool, holdingTorch, false)                                                                                       \
    X(bool, holdingLamp, false)                                                                                        \
    X(bool, holdingHammer, false)                                                                                      \
    X(bool, holdingEpStatue, false)                                                                                    \
    X(bool, torchIsOn, false)                                                                                          \
    X(bool, TorchIsRearAMask, false)                                                                                   \
    X(bool, lampIsOn, false)                                                                                           \
    X(int, bombCount, 0)                                                                                               \
    X(int, epStatueCount, 0)                                                                                           \
    X(bool, statueForbbiden, false)                                                                                    \
    X(bool, hasSword, false)                                                                                           \
    X(bool, hasHammer, false)                                                                                          \
    X(bool, hasSwordOnLoading, false)                                                                                  \
    X(bool, hasBow, false)                                                                                             \
    X(bool, hasBomb, false)                                                                                            \
    X(bool, hasTorch, false)                                                                                           \
    X(bool, hasLamp, false)                                                                                            \
    X(bool, hasShield, false)                                                                                          \
    X(bool, hasEphemeral, false)                                                                                       \
    X(bool, torchIsWet, false)                                                                                         \
    X(bool, torchKeepDry, false)                                                                                       \
    X(bool, usingArrows, false)                                                                                        \
    X(bool, usingPlunger, false)                                                                                       \
    X(int, arrowsCount, 0)                                                                                             \
    X(int, plungerCount, 0)                                                                                            \
    X(bool, everlastingSword, false)                                                                                   \
    X(bool, everlastingLamp, false)                                                                                    \
    X(bool, everlastingHammer, false)                                                                                  \
    X(bool, everlastingShield, false)                                                                                  \
    /* Language */                                                                                                     \
    X(OptString, lang, std::nullopt)                                                                                   \
    X(bool, firstTimeLangMenuCAT, false)                                                                               \
    X(bool, firstTimeLangMenuESP, false)                                                                               \
    /* Counters of the current map */                                                                                  \
    X(float, lvlTime, 0.0f)                                                                                            \
    X(int, currentCoins, 0)                                                                                            \
    X(int, lastMapCoins, 0)                                                                                            \
    X(int, totalCollectedCoins, 0)                                                                                     \
    X(int, keysFoundLvl, 0)                                                                                            \
    X(int, totalKeysLvl, 0)                                                                                            \
    X(int, totalSecretsLvl, 0)                                                                                         \
    X(int, discoveredSecretsLvl, 0)                                                                                    \
    X(int, openedChestsLvl, 0)                                                                                         \
    X(int, totalChestsLvl, 0)                                                                                          \
    X(int, openedCratesLvl, 0)                                                                                         \
    X(int, totalCratesLvl, 0)                                                                                          \
    X(int, totalEnemiesLvl, 0)                                                                                         \
    X(int, killedEnemiesLvl, 0)                                                                                        \
    X(int, totalCollectableLvl, 0)                                                                                     \
    X(int, collectedCollectablesLvl, 0)                                                                                \
    X(IntList, whatCollectableIs, {})                                                                                  \
    /* Whole-game statistics */                                                                                        \
    X(float, inGameTotalTime, 0.0f)                                                                                    \
    X(int, inGameTotalFoundCoins, 0)                                                                                   \
    X(int, inGameTotalFoundSecrets, 0)                                                                                 \
    X(int, inGameTotalFoundKeys, 0)                                                                                    \
    X(int, inGameTotalOpenedChests, 0)                                                                                 \
    X(int, inGameTotalOpenedCrates, 0)                                                                                 \
    X(int, inGameTotalKilledEnemies, 0)                                                                                \
    X(int, inGameTotalFoundCollectable, 0)                                                                             \
    X(int, inGameTotalCollectedCoins, 0)                                                                               \
    X(int, inGameTotalSecrets, 0)                                                                                      \
    X(int, inGameTotalKeys, 0)                                                                                         \
    X(int, inGameTotalChests, 0)                                                                                       \
    X(int, inGameTotalCrates, 0)                                                                                       \
    X(int, inGameTotalEnemies, 0)                                                                                      \
    X(int, inGameTotalCollectable, 0)                                                                                  \
    /* Hero situation, control devices, menus and audio */                                                             \
    X(bool, lavaDead, false)                                                                                           \
    X(bool, playerOnTrolley, false)                                                                                    \
    X(bool, webGLControls, false)                                                                                      \
    X(InputActionsRef, playerInputActions, {})                                                                         \
    X(bool, gamepadConnected, false)                                                                                   \
    X(bool, gamepadUsed, false)                                                                                        \
    X(bool, keyboardUsed, false)                                                                                       \
    X(bool, touchControlsUsed, false)                                                                                  \
    X(bool, vJoystickOn, false)                                                                                        \
    X(bool, alreadyEnabled, false)                                                                                     \
    X(int, touchControls, 1)                                                                                           \
    X(ObjectRef, currentCoordsArrow, {})                                                                               \
    X(ObjectRef, currentCoordsBtnJump, {})                                                                             \
    X(ObjectRef, currentCoordsBtnHit, {})                                                                              \
    X(ObjectRef, currentCoordsBtnRun, {})                                                                              \
    X(ObjectRef, currentCoordsBtnShield, {})                                                                           \
    X(bool, wasRunning, false)                                                                                         \
    X(bool, canLookDown, true)                                                                                         \
    X(bool, inMenus, false)                                                                                            \
    X(bool, youAreInMenuPause, false)                                                                                  \
    X(bool, advert, false)                                                                                             \
    X(bool, settingControlCanvasOpened, false)                                                                         \
    X(bool, inputMenuSettings, false)                                                                                  \
    X(bool, TimePaused, false)                                                                                         \
    X(bool, itemMenuEnabled, false)                                                                                    \
    X(bool, itemMenuRadialEnabled, false)                                                                              \
    X(bool, popUpOpened, false)                                                                                        \
    X(float, selectedCountDown, 0.0f)                                                                                  \
    X(float, selectedTime, 0.5f)                                                                                       \
    X(ClipRef, lastMusicClip, {})                                                                                      \
    X(float, musicVol, 0.0f)                                                                                           \
    X(float, fXVol, 0.0f)                                                                                              \
    X(bool, isSpeaking, false)                                                                                         \
    X(OptString, defaultChinesefont, std::nullopt)                                                                     \
    X(OptString, defaultFont, std::nullopt)                                                                            \
    /* Lives, god mode and the hero's life */                                                                          \
    X(int, lives, 0)                                                                                                   \
    X(int, startingLives, 4)                                                                                           \
    X(bool, godMode, false)                                                                                            \
    X(bool, godModeUsedDetected, false)                                                                                \
    X(bool, playerIsDead, false)                                                                                       \
    X(bool, playerIsDeadOnGodMode, false)                                                                              \
    X(bool, playerIsBlinking, false)                                                                                   \
    X(bool, alreadyHurt, false)                                                                                        \
    X(bool, respawnCalled, false)                                                                                      \
    X(bool, playerHasToRespawn, false)                                                                                 \
    X(bool, agressiveAnimals, false)                                                                                   \
    /* Progress through the maps and editions */                                                                       \
    X(int, lastLevel, 0)                                                                                               \
    X(bool, isDemo, false)                                                                                             \
    X(bool, playTest, false)                                                                                           \
    X(int, endGameLevelNum, 8)                                                                                         \
    X(bool, endDemo, false)                                                                                            \
    X(int, heightGrnd, 0)                                                                                              \
    /* Checkpoints, projectiles and the rest */                                                                        \
    X(ObjectRef, lastCheckPointMap, {})                                                                                \
    X(ObjectRef, lastCheckPoint, {})                                                                                   \
    X(bool, ephemeralCheckpointEnabled, false)                                                                         \
    X(ObjectRef, ephemeralCheckpoint, {})                                                                              \
    X(int, acumulatedHammers, 0)                                                                                       \
    X(int, acumulatedArrows, 0)                                                                                        \
    X(int, acumulatedEArrows, 0)                                                                                       \
    X(int, acumulatedPlungers, 0)                                                                                      \
    X(int, shroomsCount, 0)                                                                                            \
    X(bool, reverseExit, false)                                                                                        \
    X(ObjectRef, currentMapSection, {})                                                                                \
    X(OptString, level, std::nullopt)                                                                                  \
    X(int, lvlNum, 0)                                                                                                  \
    X(IntList, keysIDs, {})                                                                                            \
    X(int, currentScore, 0)                                                                                            \
    X(int, lastMapScore, 0)                                                                                            \
    X(bool, ResetTrapsNThings, false)                                                                                  \
    X(bool, notSwimmable, true)                                                                                        \
    X(ObjectRef, LastKnownRailway, {})                                                                                 \
    X(float, shieldingTime, 0.0f)                                                                                      \
    X(bool, gonnaChangeScene, false)                                                                                   \
    X(bool, alreadyFightingBoss, false)

// The moments of the scene chain that reset state, each with its fixed sequence of resets.
enum class ResetMoment {
    // The enumeration is scoped, so no value turns into an integer by itself and a moment has to
    // be passed to resetFor by name. Adding a moment means adding its sequence of resets there
    // too.
    TutorialStart,   // the main menu starts the tutorial
    ChooseMenuStart, // the main menu opens the save-slot hub
    TutorialExit,    // the tutorial's exit
    // Kept apart from NextMap although both lead into a map: one begins a run and the other
    // continues it, so what the player carries can be treated differently in each.
    IntroEnd,        // the end of the intro: a new game
    NextMap,         // the completion screen leads to the next map
    // Three ways out of a run share this one value and therefore get exactly the same resets. If
    // one of them ever needs a different sequence, it needs a value of its own, since resetFor
    // receives nothing else that tells them apart.
    FinishGame,      // end of the game, game over outside easy mode, main menu from the pause menu
    // Easy-mode game over comes here, while game over outside easy mode goes to FinishGame, so the
    // caller has to look at easyMode before it picks the moment. Both ways in share one sequence
    // of resets, as resetFor cannot tell which of them led here.
    LevelReload,     // easy-mode game over, reload from the pause menu
};

// Joins two lifetimes in one type. The class-wide fields exist from process start without any
// component, so SaveSystem can use them at once; the instance fields exist only while a component
// does. The field inst starts empty and is a Ref, so code that goes through it to reach health,
// fonts or a non-static reset must first check that it refers to something. The class-wide fields
// are plain variables with no lock, so they have to be used from one thread or be guarded by the
// caller.
class GlobalVarsInGame : public engine::Component {
public:
    using OptString = std::optional<std::string>;
    using StringList = std::vector<std::string>;
    using IntList = std::vector<int>;
    using StartTimes = std::map<std::string, float>;
    using ObjectRef = engine::Ref<engine::Object>;
    using InstanceRef = engine::Ref<GlobalVarsInGame>;
    using InputActionsRef = std::shared_ptr<PlayerOneInputAction>;
    using ClipRef = std::shared_ptr<engine::Clip>;

    // Static, since it fills the builder for the type as a whole and is given no component to read
    // from. The class-wide fields belong to no instance, so a component created from scene data
    // starts with its own fields fresh but meets the shared record as it stands.
    static void describe(engine::TypeBuilder<GlobalVarsInGame>& t);

    // --- Class-wide fields ---
#define GAME_GLOBAL_VARS_DECLARE(type, name, init) static inline type name = init;
    // Each row becomes one definition: X(int, startingLives, 4) turns into a static inline int
    // named startingLives with the value 4. Being inline, it may sit in a header included by many
    // sources and still be a single variable, so a new field needs a row and no definition
    // elsewhere. The map orders stand in parentheses because the preprocessor would otherwise
    // split the braced list at its commas into extra macro arguments. The aliases above must come
    // before this expansion, since the rows name them. A new row is not loaded from a slot until
    // IntegrateLoadedData assigns it as well.
    GAME_GLOBAL_VARS_IN_GAME_FIELDS(GAME_GLOBAL_VARS_DECLARE)
#undef GAME_GLOBAL_VARS_DECLARE

    // --- Instance fields, in declared order ---
    engine::Ref<GlobalVarsInGame> _globalVarsInGame;
    // Belongs to the instance, so a newly created component starts at false again even when the
    // class-wide fields already hold values from earlier play.
    bool defaultsSaved = false;
    // A grid cell in whole tile steps, not a world position. No starting value is given here, so
    // until a cell is assigned it holds only what engine::Cell's default construction gives, and
    // it should not be taken as a real place in the map.
    GridCell firstTileAvailable;
    // Like the cell above, this stays with the component across scene loads, so a cell from the
    // previous map remains readable until the next one is assigned. Code that runs early in a
    // scene must not take it for the current map's value.
    GridCell exitTile;
    // The first and the last placed map piece, as the world generator records them.
    engine::Ref<engine::TileLayer> firstTilemap;
    // A Ref and not an owner: it does not keep the piece alive. The component outlasts a scene
    // while the map pieces belong to it, so after a scene change this can refer to nothing and has
    // to be checked before use.
    engine::Ref<engine::TileLayer> lastTilemap;
    // Holds a font's name and not a font. As with the class-wide strings, none and "" are
    // different: none means that no name has been given. The class-wide defaultChinesefont is a
    // separate variable, so assigning one leaves the other as it was.
    std::optional<std::string> ChineseFont;
    // Separate from the class-wide defaultFont, from which it differs in spelling only by its
    // capital letter. Inside the class both names are in scope, so a slip of case compiles and
    // reads or writes the other variable.
    std::optional<std::string> DefaultFont;
    // Zero until something assigns it, so a check for zero health made before that would find a
    // hero with none left. Health is not among the values a save slot brings back:
    // IntegrateLoadedData restores lives but leaves this field alone, so a loaded game has to get
    // its health by another step.
    int playerHealth = 0;
    // An instance field with no useful value of its own here, unlike startingLives, which is
    // class-wide and starts at 4. It reads as 0 until it is assigned, so it must be set before it
    // is used as the level to refill health to.
    int startingHealth = 0;
    // Kept as a float although the cells above are integers, so comparing the two goes through a
    // conversion. Like the tilemap references, it stays with the component when the scene changes
    // and can describe an earlier map until it is written again.
    float firstTilemapyMin = 0;

    // The single-instance rule and the fonts.
    void begin() override;

    // --- Resets ---
    void RestoreGlobals(bool newBeginning, bool loseMoney);
    // Not static, so it needs a live component; a caller that has only the class must go through
    // inst and check it first. Inventory fields such as hasSword, bombCount and arrowsCount are
    // also written by IntegrateLoadedData, so where a reset and a load touch the same field, the
    // one that runs last decides its value.
    void RestorePickedStuff();
    // Static, so it can be called when no component is alive. The per-level keysFoundLvl and
    // keysIDs are not loaded from a slot, whereas inGameTotalFoundKeys is, so a load alone does
    // not clear what was picked up in the map played before it.
    static void RestoreKeysFromLvlToLvl();
    // Two families of counters must not be confused: names ending in Lvl count within one map, and
    // names beginning with inGameTotal run over the whole game. A load writes only the second
    // family, so the Lvl counters keep whatever they held until something resets them.
    static void RestoreTotalsFromLvlToLvl();
    // The flags everlastingSword, everlastingLamp, everlastingHammer and everlastingShield also
    // arrive from a save slot: IntegrateLoadedData overwrites all four, whatever they held before.
    // Keep this in mind when moving the call relative to a load.
    static void RestoreEverlastings();
    // An instance method because playerHealth and startingHealth are instance fields. It cannot be
    // called through the class name alone, as the three static resets above can.
    void RestoreHealth();
    // The resets of one moment of the scene chain, in their fixed order.
    void resetFor(ResetMoment moment);

    // --- Save slot (defined with the save slots) ---
    static void Save();
    // Expects a record that SaveSystem has already decoded and range-checked; apart from the map
    // name it copies values as they come. LoadData returns an optional, so the caller must make
    // sure that it holds a record before passing it on. Set isDemo first, because it decides which
    // map names are accepted.
    static void IntegrateLoadedData(const DataToSave& data);
    // Reads the class-wide fields and not a record, so it shows the loaded values only when called
    // after IntegrateLoadedData. Called at another time, it logs whatever the game holds at that
    // moment.
    static void PrintLoadedVars();

    // The five persistent holders of the touch-button positions, made once per run.
    static void CreateCurrentControlGO();

    // Every class-wide field back to its value at process start (tests; a fresh run).
    static void resetToDefaults();
};

} // namespace game
