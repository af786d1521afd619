// The bridge between the game-wide state and the save slots.
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "game/flow/state/data_to_save.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/flow/state/save_system.hpp"

namespace game {
namespace {

// std::to_string on a bool would promote it to int and log 1 or 0, so the flags go through this
// instead.
std::string yesNo(bool b) {
    return b ? "True" : "False";
}

} // namespace

// The target is not an argument: SaveData takes the slot from currentSlot, which must hold a key
// such as "Slot1" by now. With none or an unknown key nothing is written. The caller gets no
// result either way; only the log line tells success.
void GlobalVarsInGame::Save() {
    DataToSave data;
    if (SaveSystem::SaveData(data)) engine::log::info("Saved");
}

// Overwrites the running state field by field and leaves currentSlot and isDemo untouched.
void GlobalVarsInGame::IntegrateLoadedData(const DataToSave& data) {
    // The continue door loads this scene, so only a map of the run's own order may become it.
    const auto& order = isDemo ? demoMapOrder : fullMapOrder;
    // With isDemo set, the order is Map01, Map03DEMO, Map02 by default, so a record naming "Map04"
    // leaves lastLevelPlayed at none. The rest of the record is still taken over.
    if (data.level && std::find(order.begin(), order.end(), *data.level) != order.end())
        lastLevelPlayed = data.level;
    else
        lastLevelPlayed.reset();
    // From here on values are copied without a check, since SaveSystem::Decode has already refused
    // records whose rangeError reports a problem.
    lastLevel = data.lastLevel;
    lives = data.lives;
    hasSword = data.sword;
    // Remembers whether the sword came with the loaded slot, and keeps that answer when hasSword
    // changes later in play.
    hasSwordOnLoading = data.sword;
    currentCoins = data.currentCoins;
    lastMapCoins = data.lastMapCoins;
    currentScore = data.currentScore;
    lastMapScore = data.lastMapScore;
    godModeUsedDetected = data.godModeUsedDetected;
    bombCount = data.bombCount;
    hasBomb = data.hasBomb;
    hasBow = data.hasBow;
    hasShield = data.hasShield;
    shieldingTime = data.shieldingTime;
    hasLamp = data.hasLamp;
    hasTorch = data.hasTorch;
    arrowsCount = data.arrowsCount;
    plungerCount = data.plungerCount;
    hasHammer = data.hasHammer;
    epStatueCount = data.epStatueCount;
    hasEphemeral = data.hasEphemeral;
    everlastingSword = data.everlastingSword;
    everlastingLamp = data.everlastingLamp;
    everlastingHammer = data.everlastingHammer;
    everlastingShield = data.everlastingShield;
    inGameTotalFoundCoins = data.inGameTotalFoundCoins;
    inGameTotalFoundSecrets = data.inGameTotalFoundSecrets;
    inGameTotalFoundKeys = data.inGameTotalFoundKeys;
    inGameTotalOpenedChests = data.inGameTotalOpenedChests;
    inGameTotalOpenedCrates = data.inGameTotalOpenedCrates;
    inGameTotalKilledEnemies = data.inGameTotalKilledEnemies;
    inGameTotalFoundCollectable = data.inGameTotalFoundCollectable;
    inGameTotalCollectedCoins = data.inGameTotalCollectedCoins;
    inGameTotalTime = data.inGameTotalTime;
    inGameTotalSecrets = data.inGameTotalSecrets;
    inGameTotalKeys = data.inGameTotalotalKeys;
    inGameTotalChests = data.inGameTotalChests;
    inGameTotalCrates = data.inGameTotalCrates;
    inGameTotalEnemies = data.inGameTotalEnemies;
    inGameTotalCollectable = data.inGameTotalCollectable;
    engine::log::info("Loaded");
}

// Covers progress, inventory and score, but not the inGameTotal statistics.
void GlobalVarsInGame::PrintLoadedVars() {
    using engine::log::info;
    using std::to_string;
    // An absent level and an empty one print alike here, because value_or turns none into "".
    info("Last Level Played: " + lastLevelPlayed.value_or(""));
    info("lastLevel " + to_string(lastLevel));
    info("lives " + to_string(lives));
    info("hasSword " + yesNo(hasSword));
    info("currentCoins " + to_string(currentCoins));
    info("lastMapCoins " + to_string(lastMapCoins));
    info("currentScore " + to_string(currentScore));
    info("lastMapScore " + to_string(lastMapScore));
    info("bombCount " + to_string(bombCount));
    info("hasBomb " + yesNo(hasBomb));
    info("hasBow " + yesNo(hasBow));
    info("hasShield " + yesNo(hasShield));
    // std::to_string writes a float with six decimals, so 1.5 appears as 1.500000.
    info("shieldingTime " + to_string(shieldingTime));
    info("hasLamp " + yesNo(hasLamp));
    info("hasTorch " + yesNo(hasTorch));
    info("arrowsCount " + to_string(arrowsCount));
    info("plungerCount " + to_string(plungerCount));
    info("hasHammer " + yesNo(hasHammer));
    info("epStatueCount " + to_string(epStatueCount));
    info("hasEphemeral " + yesNo(hasEphemeral));
    info("everlastingSword " + yesNo(everlastingSword));
    info("everlastingLamp " + yesNo(everlastingLamp));
    info("everlastingHammer " + yesNo(everlastingHammer));
    info("everlastingShield " + yesNo(everlastingShield));
    info("godModeUsedDetected " + yesNo(godModeUsedDetected));
}

} // namespace game
