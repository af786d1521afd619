/*
 * Holds the game-wide state that outlives a scene and puts it back to starting values at fixed
 * moments. The first instance to start registers itself and is kept across scenes; later ones ask
 * for their own destruction but still pass on their fonts. Resets go through resetFor, which picks
 * for each moment a combination of the smaller Restore methods, so those overlap on purpose. The
 * starting health they return to is recorded in begin(), which therefore has to run before a
 * reset.
 */
#include "game/flow/state/global_vars_in_game.hpp"

#include <utility>

#include "engine/app/application.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/rect_placement.hpp"
#include "game/flow/lifetime/dont_destroy.hpp"
#include "game/menus/touch/setting_touch_controls.hpp"

namespace game {

void GlobalVarsInGame::describe(engine::TypeBuilder<GlobalVarsInGame>& t) {
    // These three values can be set from outside the code, and begin() takes the fonts in force
    // and the starting health from them.
    t.field("ChineseFont", &GlobalVarsInGame::ChineseFont)
        .field("DefaultFont", &GlobalVarsInGame::DefaultFont)
        .field("playerHealth", &GlobalVarsInGame::playerHealth);
}

void GlobalVarsInGame::begin() {
    // Decides by whether an instance is already registered, so the order in which copies start
    // determines the survivor.
    if (!inst) {
        inst = this;
        world().keepAcrossScenes(object());
        app().platform().screenNeverSleeps = true;
        _globalVarsInGame = this;
    } else {
        // Each scene may carry a copy; only the first to start survives.
        world().destroy(&object());
    }
    // The copy that started last sets the fonts in force.
    startingHealth = playerHealth;
    defaultChinesefont = ChineseFont;
    defaultFont = DefaultFont;
}

// Works in up to three depths. The part above the early return clears the running map's counts,
// newBeginning adds health, lives and carried items, and loseMoney, which has no effect without
// newBeginning, also drops the totals from earlier maps.
void GlobalVarsInGame::RestoreGlobals(bool newBeginning, bool loseMoney) {
    currentCoins = 0;
    currentScore = 0;
    acumulatedArrows = 0;
    acumulatedPlungers = 0;
    shroomsCount = 0;
    playerOnTrolley = false;
    LastKnownRailway.reset();
    if (!newBeginning) return;

    godModeUsedDetected = false;
    currentCoins = 0;
    currentScore = 0;

    // A level reload passes false here: the running map's coins and score are gone, but what was
    // brought in from earlier maps stays.
    if (loseMoney) {
        lastMapScore = 0;
        lastMapCoins = 0;
        totalCollectedCoins = 0;
        // A new game must not start the last map at the boss fight; a level reload keeps the fight.
        alreadyFightingBoss = false;
    }

    playerHealth = startingHealth;

    bombCount = 0;
    epStatueCount = 0;
    hasSword = false;
    hasHammer = false;
    torchIsOn = false;
    lives = startingLives;
    lampIsOn = false;
    usingArrows = false;
    usingPlunger = false;
    arrowsCount = 0;
    plungerCount = 0;
    agressiveAnimals = false;

    holdingSword = false;
    holdingBow = false;
    holdingBomb = false;
    holdingTorch = false;
    holdingLamp = false;
    holdingHammer = false;

    hasBow = false;
    hasBomb = false;
    hasTorch = false;
    hasLamp = false;
    hasShield = false;
    hasEphemeral = false;
    torchIsWet = false;
}

// Clears what the player has found on the map but leaves the totals of chests, crates, enemies and
// secrets, which RestoreTotalsFromLvlToLvl handles. Keys are the exception: their total goes too.
void GlobalVarsInGame::RestorePickedStuff() {
    keysIDs = {};
    keysFoundLvl = 0;
    totalKeysLvl = 0;
    discoveredSecretsLvl = 0;
    openedChestsLvl = 0;
    openedCratesLvl = 0;
    killedEnemiesLvl = 0;
    collectedCollectablesLvl = 0;
    // The kinds go with their count, so a reloaded map's completion screen shows no stale tokens.
    whatCollectableIs = {};
}

void GlobalVarsInGame::RestoreKeysFromLvlToLvl() {
    keysIDs = {};
    keysFoundLvl = 0;
    totalKeysLvl = 0;
}

// Clears found counts and totals together; resetting one side alone could leave more found than
// exist. The projectile counts go with them.
void GlobalVarsInGame::RestoreTotalsFromLvlToLvl() {
    totalCollectableLvl = 0;
    collectedCollectablesLvl = 0;
    acumulatedHammers = 0;
    acumulatedArrows = 0;
    acumulatedEArrows = 0;
    acumulatedPlungers = 0;
    totalSecretsLvl = 0;
    discoveredSecretsLvl = 0;
    openedChestsLvl = 0;
    totalChestsLvl = 0;
    openedCratesLvl = 0;
    totalCratesLvl = 0;
    totalEnemiesLvl = 0;
    killedEnemiesLvl = 0;
}

// The everlasting items are kept apart from the has... flags, so a level reload takes the ordinary
// sword but not the everlasting one.
void GlobalVarsInGame::RestoreEverlastings() {
    everlastingSword = false;
    everlastingLamp = false;
    everlastingHammer = false;
    everlastingShield = false;
}

void GlobalVarsInGame::RestoreHealth() {
    playerHealth = startingHealth;
}

void GlobalVarsInGame::resetFor(ResetMoment moment) {
    // The full reset, shared by the moments that end or begin a whole game. The order of the calls
    // does not matter, since each one only sets fixed values or the starting health and lives.
    auto newGame = [this] {
        RestoreGlobals(true, true);
        RestorePickedStuff();
        RestoreKeysFromLvlToLvl();
        RestoreTotalsFromLvlToLvl();
        RestoreEverlastings();
    };
    switch (moment) {
    // Lighter than a full new game: everlasting items and the map totals survive.
    case ResetMoment::TutorialStart:
    case ResetMoment::ChooseMenuStart:
        RestoreGlobals(true, true);
        RestorePickedStuff();
        break;
    case ResetMoment::TutorialExit:
    case ResetMoment::FinishGame:
        newGame();
        break;
    case ResetMoment::IntroEnd:
        lastLevel = 0;
        newGame();
        break;
    // Moving on keeps health, lives, coins and carried items; just the per-map keys, counts and
    // totals start again.
    case ResetMoment::NextMap:
        RestoreKeysFromLvlToLvl();
        RestoreTotalsFromLvlToLvl();
        break;
    case ResetMoment::LevelReload:
        RestoreGlobals(true, false);
        RestorePickedStuff();
        // The reloaded scene's projectile lists start empty, so their live counts must too, or every
        // new hammer and archer arrow would be removed the moment it is made.
        acumulatedHammers = 0;
        // The hero's own arrows and plungers need no line here because RestoreGlobals has already
        // cleared their counts.
        acumulatedEArrows = 0;
        break;
    }
}

void GlobalVarsInGame::CreateCurrentControlGO() {
    // The arrow holder stands for all five: they are made together, so if it exists the others are
    // taken to exist as well.
    if (currentCoordsArrow) return;
    engine::World& world = engine::Application::current().world();
    engine::Ref<SettingTouchControls> editor = world.findFirst<SettingTouchControls>();
    auto make = [&](const char* name) -> engine::Ref<engine::Object> {
        // With an open layout editor the holders become its children; otherwise they are created
        // without a parent.
        engine::Object& holder = world.createObject(name, editor ? &editor->object() : nullptr);
        holder.add<engine::RectPlacement>();
        holder.add<DontDestroy>();
        return holder;
    };
    // Stored layouts use their own key prefixes; the jump holder keeps its historic name all the same.
    currentCoordsArrow = make("currentCoordsArrow");
    currentCoordsBtnJump = make("currentBtnJump");
    currentCoordsBtnRun = make("currentCoordsBtnRun");
    currentCoordsBtnHit = make("currentCoordsBtnHit");
    currentCoordsBtnShield = make("currentCoordsBtnShield");
}

// Goes through the one field list that also names each initial value, so a field added to the list
// is reset without a change here. Each value is first built as the field's own type, which lets
// initialisers such as {} work, and the braces let the name fresh be reused.
void GlobalVarsInGame::resetToDefaults() {
#define GAME_GLOBAL_VARS_RESET(type, name, init)                                                                       \
    {                                                                                                                  \
        type fresh = init;                                                                                             \
        name = std::move(fresh);                                                                                       \
    }
    GAME_GLOBAL_VARS_IN_GAME_FIELDS(GAME_GLOBAL_VARS_RESET)
#undef GAME_GLOBAL_VARS_RESET
}

} // namespace game
