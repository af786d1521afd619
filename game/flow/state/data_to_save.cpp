/*
 * Turns the game-wide state into a save record and back. The default constructor copies the
 * globals into the fields, write puts them out one after another, and read fills a blank record
 * from the same sequence. The values carry no names, so write and read must keep exactly the same
 * order and types. rangeError is a separate step after read: a record can be well formed and still
 * hold values the game must not use.
 */
#include "game/flow/state/data_to_save.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/app/application.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

// The demo and the full game each have their own order, and only the active one is searched. Names
// must match exactly.
bool inActiveMapOrder(std::string_view name) {
    const auto& order = G::isDemo ? G::demoMapOrder : G::fullMapOrder;
    return std::find(order.begin(), order.end(), name) != order.end();
}

// A flag goes first and the string follows only when there is one, so a missing level stays
// distinct from an empty name.
void writeOptional(engine::RecordWriter& out, const std::optional<std::string>& s) {
    out.writeBool(s.has_value());
    if (s) out.writeString(*s);
}

std::optional<std::string> readOptional(engine::RecordReader& in) {
    // When the flag is false no string was written, so reading one here would consume the next
    // field.
    if (!in.readBool()) return std::nullopt;
    return in.readString();
}

} // namespace

// Goes through the tag constructor because the default one would take a snapshot of the running
// game instead of giving an empty record.
DataToSave DataToSave::blank() {
    return DataToSave(BlankTag{});
}

// Needs a current application with an active scene, since the scene is read before anything else.
DataToSave::DataToSave() {
    scene = engine::Application::current().world().activeScene();
    // Only a map of the run's order may become the scene the continue door loads; a save taken
    // elsewhere (the hub's save lever) keeps pointing at the map already stored.
    level = inActiveMapOrder(scene.name) ? std::optional<std::string>(scene.name) : G::lastLevelPlayed;
    lastLevel = G::lastLevel;
    lives = G::lives;
    sword = G::hasSword;
    currentCoins = G::currentCoins;
    lastMapCoins = G::lastMapCoins;
    currentScore = G::currentScore;
    lastMapScore = G::lastMapScore;
    godModeUsedDetected = G::godModeUsedDetected;
    bombCount = G::bombCount;
    hasBomb = G::hasBomb;
    // The same global also fills sword above. Both fields are in the layout, so removing either
    // one shifts every field after it.
    hasSword = G::hasSword;
    hasBow = G::hasBow;
    hasShield = G::hasShield;
    shieldingTime = G::shieldingTime;
    hasLamp = G::hasLamp;
    hasTorch = G::hasTorch;
    arrowsCount = G::arrowsCount;
    plungerCount = G::plungerCount;
    hasHammer = G::hasHammer;
    epStatueCount = G::epStatueCount;
    hasEphemeral = G::hasEphemeral;
    everlastingSword = G::everlastingSword;
    everlastingLamp = G::everlastingLamp;
    everlastingHammer = G::everlastingHammer;
    everlastingShield = G::everlastingShield;
    inGameTotalFoundCoins = G::inGameTotalFoundCoins;
    inGameTotalFoundSecrets = G::inGameTotalFoundSecrets;
    inGameTotalFoundKeys = G::inGameTotalFoundKeys;
    inGameTotalOpenedChests = G::inGameTotalOpenedChests;
    inGameTotalOpenedCrates = G::inGameTotalOpenedCrates;
    inGameTotalKilledEnemies = G::inGameTotalKilledEnemies;
    inGameTotalFoundCollectable = G::inGameTotalFoundCollectable;
    inGameTotalCollectedCoins = G::inGameTotalCollectedCoins;
    inGameTotalTime = G::inGameTotalTime;
    inGameTotalSecrets = G::inGameTotalSecrets;
    inGameTotalotalKeys = G::inGameTotalKeys;
    inGameTotalChests = G::inGameTotalChests;
    inGameTotalCrates = G::inGameTotalCrates;
    inGameTotalEnemies = G::inGameTotalEnemies;
    inGameTotalCollectable = G::inGameTotalCollectable;
}

// The order of these calls is the file format. A field added, removed or moved here needs the same
// change at the same place in read, and records written before such a change no longer line up.
void DataToSave::write(engine::RecordWriter& out) const {
    out.writeString(scene.name);
    out.writeI32(scene.index);
    // This entry varies in length, so the fields after it have no fixed offset and can only be
    // reached by reading in sequence.
    writeOptional(out, level);
    out.writeI32(lastLevel);
    out.writeI32(lives);
    out.writeBool(sword);
    out.writeI32(currentCoins);
    out.writeI32(lastMapCoins);
    out.writeI32(currentScore);
    out.writeI32(lastMapScore);
    out.writeBool(godModeUsedDetected);
    out.writeI32(bombCount);
    out.writeBool(hasBomb);
    out.writeBool(hasSword);
    out.writeBool(hasBow);
    out.writeBool(hasShield);
    out.writeF32(shieldingTime);
    out.writeBool(hasLamp);
    out.writeBool(hasTorch);
    out.writeI32(arrowsCount);
    out.writeI32(plungerCount);
    out.writeBool(hasHammer);
    out.writeI32(epStatueCount);
    out.writeBool(hasEphemeral);
    out.writeBool(everlastingSword);
    out.writeBool(everlastingLamp);
    out.writeBool(everlastingHammer);
    out.writeBool(everlastingShield);
    out.writeI32(inGameTotalFoundCoins);
    out.writeI32(inGameTotalFoundSecrets);
    out.writeI32(inGameTotalFoundKeys);
    out.writeI32(inGameTotalOpenedChests);
    out.writeI32(inGameTotalOpenedCrates);
    out.writeI32(inGameTotalKilledEnemies);
    out.writeI32(inGameTotalFoundCollectable);
    out.writeI32(inGameTotalCollectedCoins);
    out.writeF32(inGameTotalTime);
    out.writeI32(inGameTotalSecrets);
    out.writeI32(inGameTotalotalKeys);
    out.writeI32(inGameTotalChests);
    out.writeI32(inGameTotalCrates);
    out.writeI32(inGameTotalEnemies);
    out.writeI32(inGameTotalCollectable);
}

// Takes the values as they come and leaves the globals alone. Negative counts and odd times pass
// through here and are caught by rangeError.
DataToSave DataToSave::read(engine::RecordReader& in) {
    // Starting from a blank record keeps state of the running game out of the loaded one.
    DataToSave d = blank();
    d.scene.name = in.readString();
    d.scene.index = in.readI32();
    d.level = readOptional(in);
    d.lastLevel = in.readI32();
    d.lives = in.readI32();
    d.sword = in.readBool();
    d.currentCoins = in.readI32();
    d.lastMapCoins = in.readI32();
    d.currentScore = in.readI32();
    d.lastMapScore = in.readI32();
    d.godModeUsedDetected = in.readBool();
    d.bombCount = in.readI32();
    d.hasBomb = in.readBool();
    d.hasSword = in.readBool();
    d.hasBow = in.readBool();
    d.hasShield = in.readBool();
    d.shieldingTime = in.readF32();
    d.hasLamp = in.readBool();
    d.hasTorch = in.readBool();
    d.arrowsCount = in.readI32();
    d.plungerCount = in.readI32();
    d.hasHammer = in.readBool();
    d.epStatueCount = in.readI32();
    d.hasEphemeral = in.readBool();
    d.everlastingSword = in.readBool();
    d.everlastingLamp = in.readBool();
    d.everlastingHammer = in.readBool();
    d.everlastingShield = in.readBool();
    d.inGameTotalFoundCoins = in.readI32();
    d.inGameTotalFoundSecrets = in.readI32();
    d.inGameTotalFoundKeys = in.readI32();
    d.inGameTotalOpenedChests = in.readI32();
    d.inGameTotalOpenedCrates = in.readI32();
    d.inGameTotalKilledEnemies = in.readI32();
    d.inGameTotalFoundCollectable = in.readI32();
    d.inGameTotalCollectedCoins = in.readI32();
    d.inGameTotalTime = in.readF32();
    d.inGameTotalSecrets = in.readI32();
    d.inGameTotalotalKeys = in.readI32();
    d.inGameTotalChests = in.readI32();
    d.inGameTotalCrates = in.readI32();
    d.inGameTotalEnemies = in.readI32();
    d.inGameTotalCollectable = in.readI32();
    // The record must stop after the last field; leftover data means it was written with another
    // layout.
    in.expectEnd();
    return d;
}

// Returns the first problem found as text for a message, and does not throw or change the record.
// The map index is checked first, then the counts, then the times.
std::optional<std::string> DataToSave::rangeError(int mapOrderLength) const {
    // -1 is accepted as well as every index of the order. With 12 entries, -1 to 11 pass and 12
    // fails; with an empty order only -1 passes.
    if (lastLevel < -1 || lastLevel > mapOrderLength - 1)
        return "lastLevel " + std::to_string(lastLevel) + " is outside the map order";
    // Each value is paired with its name so that the message can say which one failed. A new count
    // field needs a row here, or it loads unchecked.
    const std::pair<const char*, int> counts[] = {
        {"lives", lives},
        {"currentCoins", currentCoins},
        {"lastMapCoins", lastMapCoins},
        {"currentScore", currentScore},
        {"lastMapScore", lastMapScore},
        {"bombCount", bombCount},
        {"arrowsCount", arrowsCount},
        {"plungerCount", plungerCount},
        {"epStatueCount", epStatueCount},
        {"inGameTotalFoundCoins", inGameTotalFoundCoins},
        {"inGameTotalFoundSecrets", inGameTotalFoundSecrets},
        {"inGameTotalFoundKeys", inGameTotalFoundKeys},
        {"inGameTotalOpenedChests", inGameTotalOpenedChests},
        {"inGameTotalOpenedCrates", inGameTotalOpenedCrates},
        {"inGameTotalKilledEnemies", inGameTotalKilledEnemies},
        {"inGameTotalFoundCollectable", inGameTotalFoundCollectable},
        {"inGameTotalCollectedCoins", inGameTotalCollectedCoins},
        {"inGameTotalSecrets", inGameTotalSecrets},
        {"inGameTotalotalKeys", inGameTotalotalKeys},
        {"inGameTotalChests", inGameTotalChests},
        {"inGameTotalCrates", inGameTotalCrates},
        {"inGameTotalEnemies", inGameTotalEnemies},
        {"inGameTotalCollectable", inGameTotalCollectable},
    };
    // Both ends are allowed: 0 and 1000000000 pass, -1 and 1000000001 fail. Only the first failing
    // row is reported.
    for (const auto& [name, value] : counts)
        if (value < 0 || value > kMaxCount) return std::string(name) + " " + std::to_string(value) + " is out of range";
    const std::pair<const char*, float> times[] = {{"shieldingTime", shieldingTime},
                                                   {"inGameTotalTime", inGameTotalTime}};
    // The finite test is needed besides the sign test: NaN < 0 is false, so a NaN would otherwise
    // pass, and so would positive infinity.
    for (const auto& [name, value] : times)
        if (!std::isfinite(value) || value < 0) return std::string(name) + " is not a finite time";
    return std::nullopt;
}

} // namespace game
