#pragma once
// The record kept in a save slot: a snapshot of the part of the game-wide state that outlives a run,
// and its fixed binary layout (fields in declared order, no type information in the file).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/world.hpp"
#include "engine/storage/binary_record.hpp"

namespace game {

class DataToSave {
public:
    // A snapshot of the game-wide state, taken now.
    DataToSave();
    // A record with every field at zero, to be filled by a reader.
    static DataToSave blank();

    engine::SceneInfo scene;
    std::optional<std::string> level;
    int lastLevel = 0;
    int lives = 0;
    bool sword = false;
    int currentCoins = 0;
    int lastMapCoins = 0;
    int currentScore = 0;
    int lastMapScore = 0;
    bool godModeUsedDetected = false;
    int bombCount = 0;
    bool hasBomb = false;
    bool hasSword = false;
    bool hasBow = false;
    bool hasShield = false;
    float shieldingTime = 0;
    bool hasLamp = false;
    bool hasTorch = false;
    int arrowsCount = 0;
    int plungerCount = 0;
    bool hasHammer = false;
    int epStatueCount = 0;
    bool hasEphemeral = false;
    bool everlastingSword = false;
    bool everlastingLamp = false;
    bool everlastingHammer = false;
    bool everlastingShield = false;
    int inGameTotalFoundCoins = 0;
    int inGameTotalFoundSecrets = 0;
    int inGameTotalFoundKeys = 0;
    int inGameTotalOpenedChests = 0;
    int inGameTotalOpenedCrates = 0;
    int inGameTotalKilledEnemies = 0;
    int inGameTotalFoundCollectable = 0;
    int inGameTotalCollectedCoins = 0;
    float inGameTotalTime = 0;
    int inGameTotalSecrets = 0;
    int inGameTotalotalKeys = 0;
    int inGameTotalChests = 0;
    int inGameTotalCrates = 0;
    int inGameTotalEnemies = 0;
    int inGameTotalCollectable = 0;

    // Every field in declared order. Throws engine::FormatError for a string over the record's cap.
    void write(engine::RecordWriter& out) const;
    // Reads the fields back in the same order; throws engine::FormatError on any malformed value.
    static DataToSave read(engine::RecordReader& in);
    // Why the loaded values cannot be trusted (a map index outside the map order of mapOrderLength
    // entries, a negative or absurd count, a non-finite time), or none when they can.
    std::optional<std::string> rangeError(int mapOrderLength) const;

    // Upper bound for lives, counts, coins and scores read from a file.
    static constexpr int kMaxCount = 1'000'000'000;

private:
    struct BlankTag {};
    explicit DataToSave(BlankTag) {}
};

} // namespace game
