// The save slots: the record's round trip, the newest-slot choice, damaged files, atomic writes and the
// hub's slot levers.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/binary_record.hpp"
#include "game/flow/chain/lever_slots.hpp"
#include "game/flow/state/data_to_save.hpp"
#include "game/flow/state/save_system.hpp"
#include "game/text/localisation/translate.hpp"
#include "tests/game/kit/scene_manager_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;
using game::DataToSave;
using game::SaveSystem;

// The record fields that carry a game-wide field of the same name.
// clang-format off
#define SAVED_INTS(X) \
    X(lives) \
    X(currentCoins) \
    X(lastMapCoins) \
    X(currentScore) \
    X(lastMapScore) \
    X(bombCount) \
    X(arrowsCount) \
    X(plungerCount) \
    X(epStatueCount) \
    X(inGameTotalFoundCoins) \
    X(inGameTotalFoundSecrets) \
    X(inGameTotalFoundKeys) \
    X(inGameTotalOpenedChests) \
    X(inGameTotalOpenedCrates) \
    X(inGameTotalKilledEnemies) \
    X(inGameTotalFoundCollectable) \
    X(inGameTotalCollectedCoins) \
    X(inGameTotalSecrets) \
    X(inGameTotalChests) \
    X(inGameTotalCrates) \
    X(inGameTotalEnemies) \
    X(inGameTotalCollectable)
// These flags share their spelling in the record and in the game-wide state, which lets one X
// macro fill, copy and compare both. Fields whose names or types differ, such as sword or the
// float times, are handled by hand beside each expansion. A new saved flag that follows the naming
// rule gains coverage in both round-trip tests by being added here.
#define SAVED_BOOLS(X) \
    X(godModeUsedDetected) \
    X(hasBomb) \
    X(hasBow) \
    X(hasShield) \
    X(hasLamp) \
    X(hasTorch) \
    X(hasHammer) \
    X(hasEphemeral) \
    X(everlastingSword) \
    X(everlastingLamp) \
    X(everlastingHammer) \
    X(everlastingShield)
// clang-format on

class SaveSlotsTest : public gametest::SceneManagerTest {
protected:
    // Distinct values in every saved field, so that a field written or read in the wrong place shows.
    static void fillGlobals() {
        // Counting up from 11 gives lives 11, currentCoins 12 and so on up to 32 for
        // inGameTotalCollectable. No two counters match and none is zero, so a swapped, skipped or
        // unread field can't pass by luck.
        int n = 11;
#define SET_INT(f) G::f = n++;
        SAVED_INTS(SET_INT)
#undef SET_INT
        bool b = true;
// The value flips after each use, so neighbours in the list differ: godModeUsedDetected is true,
// hasBomb false, hasBow true. A read that slips by one flag therefore shows.
#define SET_BOOL(f)                                                                                                    \
    G::f = b;                                                                                                          \
    b = !b;
        SAVED_BOOLS(SET_BOOL)
#undef SET_BOOL
        G::lastLevel = 3;
        G::hasSword = true;
        G::inGameTotalKeys = 777;
        // 2.5 and 321.25 have exact binary float forms, which lets the tests compare them with
        // plain equality after the round trip.
        G::shieldingTime = 2.5f;
        G::inGameTotalTime = 321.25f;
    }

    // Encodes a blank record straight into the slot's file, without going through SaveData, so
    // neither G::currentSlot nor the loaded scene matters. Lives carry the slot number: a test
    // that later reads G::lives as 2 knows that slot 2, and no other, was loaded.
    void writeSlot(int n, const std::string& scene, std::chrono::seconds age) {
        DataToSave d = DataToSave::blank();
        d.scene.name = scene;
        d.level = scene;
        d.lives = n;
        std::filesystem::path p = slotPath(n);
        // The stream is a temporary that closes at the end of this statement. The file is thus
        // complete before setAge stamps it; a later flush would replace the stamp with the present
        // time.
        std::ofstream(p, std::ios::binary) << SaveSystem::Encode(d);
        setAge(p, age);
    }
    // Stamps are counted back from one fixed point, 40 years of 365 days after the file clock's
    // epoch, and not from the present. Equal ages therefore give exactly equal times, which the
    // tie cases need, and age 100 is newer than age 300 however long the test takes.
    static void setAge(const std::filesystem::path& p, std::chrono::seconds age) {
        std::filesystem::last_write_time(p, std::filesystem::file_time_type(std::chrono::hours(24 * 365 * 40) - age));
    }
    static std::string bytesOf(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Works on Encode and Decode alone, in memory, with no slot or directory involved. A failure here
// points to the record format, while the next test adds the game-wide fields and the slot file.
TEST_F(SaveSlotsTest, EveryRecordFieldSurvivesTheFile) {
    DataToSave d = DataToSave::blank();
    d.scene = {"Map05", 9};
    d.level = "Map05";
    int n = 100;
#define SET_INT(f) d.f = n++;
    SAVED_INTS(SET_INT)
#undef SET_INT
    bool b = false;
// This sequence starts with false where fillGlobals starts with true. Over the two round-trip
// tests each listed flag is thus carried once as true and once as false, and one stuck at either
// value fails in one of them.
#define SET_BOOL(f)                                                                                                    \
    d.f = b;                                                                                                           \
    b = !b;
    SAVED_BOOLS(SET_BOOL)
#undef SET_BOOL
    d.lastLevel = 4;
    // The record has both sword and hasSword. Opposite values show that they are stored separately
    // and not read from one another's place.
    d.sword = true;
    d.hasSword = false;
    // The record spells this field differently from the game-wide inGameTotalKeys, so it can't go
    // through the shared lists and needs its own line here and in the checks.
    d.inGameTotalotalKeys = 55;
    d.shieldingTime = 1.75f;
    d.inGameTotalTime = 99.5f;

    auto back = SaveSystem::Decode(SaveSystem::Encode(d), "test");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->scene.name, "Map05");
    EXPECT_EQ(back->scene.index, 9);
    EXPECT_EQ(back->level, d.level);
#define CHECK(f) EXPECT_EQ(back->f, d.f) << #f;
    SAVED_INTS(CHECK)
    SAVED_BOOLS(CHECK)
    CHECK(lastLevel)
    CHECK(sword)
    CHECK(hasSword)
    CHECK(inGameTotalotalKeys)
    CHECK(shieldingTime)
    CHECK(inGameTotalTime)
#undef CHECK

    d.level.reset();
    // The level is optional, and its absence has a meaning: there is no map to continue. It must
    // come back as no value and not as a present but empty string.
    back = SaveSystem::Decode(SaveSystem::Encode(d), "test");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->level) << "none stays none";
}

// Follows a whole cycle: game-wide fields to slot file by Save, a wipe, then LoadData for the
// record and IntegrateLoadedData to carry it back into the fields. Both loading calls are needed,
// since LoadData hands back the record for the caller to apply.
TEST_F(SaveSlotsTest, SaveAndLoadCarryTheGameWideFieldsThroughASlot) {
    // The map is entered before the fields are filled, so whatever entering sets can't replace the
    // test values. Its name also ends up as the record's level, which the last check reads back as
    // lastLevelPlayed.
    enter("Map04");
    fillGlobals();
    G::currentSlot = "Slot2";
    engine::LogCapture log;
    G::Save();
    EXPECT_TRUE(gametest::loggedLine(log, "Saved"));
    ASSERT_TRUE(std::filesystem::exists(slotPath(2)));

    // DECL gives each member the type of its game-wide field and that field's present value as its
    // initialiser. Creating saved therefore copies the whole state at this point, which has to
    // happen after fillGlobals and before the reset.
    struct Snapshot {
#define DECL(f) decltype(G::f) f = G::f;
        // clang-format off
        SAVED_INTS(DECL)
        SAVED_BOOLS(DECL)
        DECL(lastLevel) DECL(hasSword) DECL(inGameTotalKeys) DECL(shieldingTime) DECL(inGameTotalTime)
        // clang-format on
#undef DECL
    } saved;
    // Wiping the state means that the values compared below can have come from the file alone. The
    // slot has to be named again afterwards, because LoadData goes by G::currentSlot.
    G::resetToDefaults();
    G::currentSlot = "Slot2";
    auto data = SaveSystem::LoadData();
    ASSERT_TRUE(data);
    G::IntegrateLoadedData(*data);
    EXPECT_TRUE(gametest::loggedLine(log, "Loaded"));
#define CHECK(f) EXPECT_EQ(G::f, saved.f) << #f;
    SAVED_INTS(CHECK)
    SAVED_BOOLS(CHECK)
    // clang-format off
    CHECK(lastLevel) CHECK(hasSword) CHECK(inGameTotalKeys) CHECK(shieldingTime) CHECK(inGameTotalTime)
    // clang-format on
#undef CHECK
        EXPECT_TRUE(G::hasSwordOnLoading);
    EXPECT_EQ(G::lastLevelPlayed, std::optional<std::string>("Map04"));
}

// A default-constructed DataToSave takes its level from the running game, unlike blank(). On a map
// it is that map, so Map02 wins over a last played Map07; in ChooseMenu or Tutorial the last
// played map is kept, and with none there the level stays empty.
TEST_F(SaveSlotsTest, SaveOutsideAMapKeepsTheStoredMapAsTheLevel) {
    struct Case {
        const char* scene;
        std::optional<std::string> lastPlayed;
        std::optional<std::string> stored;
    };
    const std::vector<Case> cases = {
        {"Map02", std::string("Map07"), std::string("Map02")},
        {"ChooseMenu", std::string("Map07"), std::string("Map07")},
        {"ChooseMenu", std::nullopt, std::nullopt},
        {"Tutorial", std::string("Map03"), std::string("Map03")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Running the fixture's own tear-down and set-up by hand gives each case a fresh state
        // inside a single test. lastLevelPlayed is set after the scene load, so that loading can't
        // alter it.
        TearDown();
        SetUp();
        load(c.scene);
        G::lastLevelPlayed = c.lastPlayed;
        EXPECT_EQ(DataToSave().level, c.stored);
    }
}

TEST_F(SaveSlotsTest, LoadedLevelOutsideTheMapOrderLeavesNoSceneToContinue) {
    load("ChooseMenu");
    // Three ways to miss the map order: a real scene that is no map, a path leading to a map's
    // name, and a map's name with a suffix. The last one shows that the whole name must match, not
    // its beginning. Map01 is put in first so that the clearing is visible.
    for (const char* level : {"ChooseMenu", "../Map01", "Map03DEMO"}) {
        DataToSave d = DataToSave::blank();
        d.level = level;
        G::lastLevelPlayed = "Map01";
        G::IntegrateLoadedData(d);
        EXPECT_FALSE(G::lastLevelPlayed) << level;
    }
}

// With no slot chosen after the fresh set-up, LoadData has to look through the files itself and
// store its choice in G::currentSlot. Slots that can't be read and files with other names don't
// compete, and Slot1 is the choice when nothing usable is left.
TEST_F(SaveSlotsTest, NewestSlotChoice) {
    using std::chrono::seconds;
    struct File {
        int slot; // 0: a stray "Backup.save"
        seconds age;
        bool damaged = false;
    };
    struct Case {
        const char* label;
        std::vector<File> files;
        std::string chosen;
    };
    // In the tie case slot 3 is written before slot 2 and yet Slot2 is expected, so the order of
    // creation has no say. In the damaged case the ages are 300, 200 and 100: slot 2 is newest but
    // unreadable, which leaves slot 3 with 200 ahead of slot 1 with 300.
    const std::vector<Case> cases = {
        {"newest wins", {{1, seconds(300)}, {2, seconds(100)}, {3, seconds(200)}}, "Slot2"},
        {"equal times: first in the listing", {{3, seconds(50)}, {2, seconds(50)}}, "Slot2"},
        {"all equal", {{1, seconds(7)}, {2, seconds(7)}, {3, seconds(7)}}, "Slot1"},
        {"a newer stray file is ignored", {{3, seconds(500)}, {0, seconds(1)}}, "Slot3"},
        {"only a stray file", {{0, seconds(1)}}, "Slot1"},
        {"a damaged newest slot leaves the older good one",
         {{1, seconds(300)}, {3, seconds(200)}, {2, seconds(100), true}},
         "Slot3"},
        {"only damaged slots", {{2, seconds(100), true}, {3, seconds(50), true}}, "Slot1"},
        {"no file", {}, "Slot1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        load("ChooseMenu");
        for (const File& f : c.files) {
            if (f.slot == 0) {
                std::ofstream(dataDir / "Backup.save") << "not a slot";
                setAge(dataDir / "Backup.save", f.age);
            } else if (f.damaged) {
                std::ofstream(slotPath(f.slot), std::ios::binary) << "damaged";
                setAge(slotPath(f.slot), f.age);
            } else {
                writeSlot(f.slot, "Map0" + std::to_string(f.slot), f.age);
            }
        }
        // A level from an earlier game is planted so that the cases without a usable slot can show
        // that LoadData clears it. Otherwise a Continue could lead to a map that no save backs.
        G::lastLevelPlayed = "Map09";
        engine::LogCapture log;
        auto data = SaveSystem::LoadData();
        EXPECT_EQ(G::currentSlot, std::optional<std::string>(c.chosen));
        // Works out from the case whether at least one undamaged slot file exists. A record is
        // expected exactly then; the Slot1 fallback still names a slot but returns no data.
        bool slotFiles = false;
        for (const File& f : c.files)
            slotFiles = slotFiles || (f.slot != 0 && !f.damaged);
        EXPECT_EQ(data.has_value(), slotFiles);
        if (!slotFiles) {
            EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "No save files found."));
            EXPECT_FALSE(G::lastLevelPlayed);
        }
    }
}

// Each content below must give the same outcome by either way of reading: LoadData returns
// nothing, logs an error and drops the level to continue, CheckIfFileExist reports no save, and
// the bytes on disk stay as they were.
TEST_F(SaveSlotsTest, DamagedSlotFilesAreNoSave) {
    DataToSave good = DataToSave::blank();
    good.level = "Map02";
    const std::string bytes = SaveSystem::Encode(good);
    // Builds a complete frame around any payload. A case made this way is well formed on the
    // outside, so its refusal has to come from the version or from the content of the payload.
    auto frame = [](const std::string& payload, std::uint32_t version = SaveSystem::kRecordVersion) {
        return engine::encodeRecord(SaveSystem::kRecordMagic, version, payload);
    };
    // Changes one field in a copy of the good record and writes it with DataToSave::write
    // directly. The frame around it is valid, so the case reaches the range check of that field
    // instead of failing earlier on damaged bytes.
    auto payloadWith = [&](auto change) {
        DataToSave d = good;
        change(d);
        engine::RecordWriter w(1 << 20);
        d.write(w);
        return frame(w.bytes());
    };
    std::string flipped = bytes;
    // The payload starts at byte 12, so byte 20 lies inside it. XOR with a non-zero value is
    // certain to change the byte, whatever it held.
    flipped[20] = static_cast<char>(flipped[20] ^ 0x5a);
    std::string wrongMagic = bytes;
    wrongMagic[0] = 'X';
    struct Case {
        const char* label;
        std::string content;
    };
    // The substr calls strip the frame: 12 bytes before the payload and 4 after it, 16 in all. The
    // later version reuses that payload unchanged, so the number alone is wrong. The trailing byte
    // is framed together with the payload, so only a decoder that insists on using up the whole
    // payload notices it.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"truncated by one byte", bytes.substr(0, bytes.size() - 1)},
        {"only the magic", bytes.substr(0, 4)},
        {"a payload byte flipped", flipped},
        {"wrong magic", wrongMagic},
        {"a later version", frame(bytes.substr(12, bytes.size() - 16), SaveSystem::kRecordVersion + 1)},
        {"trailing bytes in the payload", frame(bytes.substr(12, bytes.size() - 16) + "x")},
        {"map index beyond the order", payloadWith([](DataToSave& d) { d.lastLevel = 9; })},
        {"map index below -1", payloadWith([](DataToSave& d) { d.lastLevel = -2; })},
        {"negative lives", payloadWith([](DataToSave& d) { d.lives = -1; })},
        {"absurd coins", payloadWith([](DataToSave& d) { d.currentCoins = 2'000'000'000; })},
        {"time not finite", payloadWith([](DataToSave& d) { d.inGameTotalTime = std::nanf(""); })},
        {"negative shield time", payloadWith([](DataToSave& d) { d.shieldingTime = -1; })},
        {"scene name over the cap", payloadWith([](DataToSave& d) { d.level = std::string(65, 'M'); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        load("ChooseMenu");
        std::ofstream(slotPath(1), std::ios::binary) << c.content;
        // Naming the slot makes LoadData open this very file. Without a name it would search for
        // the newest readable slot and skip the damaged one.
        G::currentSlot = "Slot1";
        G::lastLevelPlayed = "Map05";
        engine::LogCapture log;
        EXPECT_FALSE(SaveSystem::LoadData());
        EXPECT_GE(log.count(engine::LogLevel::Error), 1);
        EXPECT_FALSE(G::lastLevelPlayed);
        SaveSystem::CheckIfFileExist();
        EXPECT_FALSE(G::savedGameExist);
        EXPECT_EQ(bytesOf(slotPath(1)), c.content) << "reading never changes the file";
    }
    // The edges of the ranges are good values.
    for (int lastLevel : {-1, 8}) {
        // Together with the refused -2 and 9 above, accepting -1 and 8 fixes both ends of the
        // range for lastLevel. A change to the number of maps has to move these values too.
        DataToSave d = good;
        d.lastLevel = lastLevel;
        EXPECT_TRUE(SaveSystem::Decode(SaveSystem::Encode(d), "edge")) << lastLevel;
    }
}

// The damaged file sits in slot 1 and the good one in slot 2, so a check that gave up at the first
// unreadable slot would wrongly report no save.
TEST_F(SaveSlotsTest, GoodSlotBesideADamagedOneStillCountsAsASave) {
    load("ChooseMenu");
    writeSlot(2, "Map02", std::chrono::seconds(100));
    std::ofstream(slotPath(1), std::ios::binary) << "garbage";
    SaveSystem::CheckIfFileExist();
    EXPECT_TRUE(G::savedGameExist);
}

TEST_F(SaveSlotsTest, FailedWriteKeepsThePreviousSlotAndLogsNoSaved) {
    enter("Map01");
    G::currentSlot = "Slot1";
    G::lives = 4;
    G::Save();
    const std::string before = bytesOf(slotPath(1));
    ASSERT_FALSE(before.empty());
    // Lives go from 4 to 1, so the record to be written differs from the stored one. Equal bytes
    // afterwards then prove that the old file survived and not that the same content was written
    // again.
    G::lives = 1;
    // The switch is static and outlives the test, so it has to go back to false before anything
    // else writes. Nothing between the two assignments can leave the test early. The log is opened
    // after the first Save, whose own message would otherwise count.
    engine::AtomicWriteFaults::failBeforeRename = true;
    engine::LogCapture log;
    G::Save();
    engine::AtomicWriteFaults::failBeforeRename = false;
    EXPECT_FALSE(gametest::loggedLine(log, "Saved"));
    EXPECT_EQ(bytesOf(slotPath(1)), before);
    auto data = SaveSystem::LoadData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->lives, 4);
}

// A slot key becomes part of a file path, so only known names may pass. Slot4 has the right form
// but no slot behind it, and ../Slot1 would step out of the directory. The empty dataDir at the
// end shows that nothing was created under another name either.
TEST_F(SaveSlotsTest, InvalidSlotKeysWriteAndLoadNothing) {
    for (std::optional<std::string> key :
         {std::optional<std::string>("Slot4"), std::optional<std::string>("../Slot1")}) {
        SCOPED_TRACE(*key);
        TearDown();
        SetUp();
        load("Map01");
        G::currentSlot = key;
        engine::LogCapture log;
        EXPECT_FALSE(SaveSystem::SaveData(DataToSave()));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Invalid slot name: " + *key));
        EXPECT_FALSE(SaveSystem::LoadData());
        EXPECT_TRUE(std::filesystem::is_empty(dataDir));
    }
}

TEST_F(SaveSlotsTest, RefusedSlotPathLoadsNothing) {
    load("ChooseMenu");
    writeSlot(1, "Map02", std::chrono::seconds(100));
    G::currentSlot = "Slot1";
    engine::LogCapture log;
    // The path table is handed in with an empty path for the chosen slot. A good slot 1 file
    // exists at its usual place, so getting nothing shows that LoadData keeps to the table and
    // doesn't fall back on the default path.
    EXPECT_FALSE(SaveSystem::LoadData({{"Slot1", {}}, {"Slot2", slotPath(2)}, {"Slot3", slotPath(3)}}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Null Path Error"));
}

// Slot 1 holds a good save, but slot 3 was chosen by name. An explicit choice isn't swapped for
// another slot; the search for the newest one belongs to the case where no slot is chosen.
TEST_F(SaveSlotsTest, MissingSlotFileClearsTheLevelToContinue) {
    load("ChooseMenu");
    writeSlot(1, "Map01", std::chrono::seconds(10));
    G::currentSlot = "Slot3";
    G::lastLevelPlayed = "Map01";
    engine::LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadData());
    EXPECT_TRUE(log.contains("Save file not found in "));
    EXPECT_FALSE(G::lastLevelPlayed);
}

// --- The hub's slot levers ----------------------------------------------------------------------------

inline constexpr const char* leverController = R"({ "name": "Lever",
  "parameters": [ {"name": "isOff", "type": "bool", "default": true} ],
  "layers": [ { "name": "Base", "states": [ { "name": "Idle" } ] } ] })";

class LeverSlotsTest : public SaveSlotsTest {
protected:
    // Stores a builder in extra that puts the labels and levers into the scene as it is made.
    // Tests therefore write slot files and set G::currentSlot before enter when the levers are to
    // see them at their start, and reach for levers only afterwards.
    void SetUp() override {
        SaveSlotsTest::SetUp();
        extra = [this](engine::World& w, engine::Object& root, const std::string&) {
            engine::Object& slotLabel = w.createStaged("SlotLabel", &root);
            w.createStaged("Text", &slotLabel).add<game::Translate>();
            engine::Object& continueLabel = w.createStaged("ContinueLabel", &root);
            w.createStaged("Text", &continueLabel).add<game::Translate>();
            std::vector<engine::Ref<engine::Object>> all;
            std::vector<game::LeverSlots*> made;
            for (int n = 1; n <= 3; ++n) {
                engine::Object& o = w.createStaged("Lever" + std::to_string(n), &root);
                o.setTag("Lever");
                auto& anim = o.add<engine::StateAnimator>();
                anim.controller = engine::AnimController::fromJson(leverController);
                auto& sound = o.add<engine::SoundSource>();
                sound.clip = std::make_shared<engine::Clip>(engine::Clip{"lever", 0.5});
                auto& lever = o.add<game::LeverSlots>();
                lever.currentSlot = "Slot" + std::to_string(n);
                lever.currentSlotTranslate = "C_Slot_" + std::to_string(n);
                lever.load = true;
                lever.leverIsOff = true;
                lever.continueCanvas = &continueLabel;
                lever.currentSlotCanvas = &slotLabel;
                all.push_back(&o);
                made.push_back(&lever);
            }
            // The list is given out in a second pass because each lever needs all three objects,
            // itself included, and the later ones don't exist yet while the first is being built.
            for (auto* l : made)
                l->levers = all;
        };
    }
    game::LeverSlots& lever(int n) { return *world().findByName("Lever" + std::to_string(n))->get<game::LeverSlots>(); }
    // Reads the animator's parameter and not the lever's own leverIsOff, so the tests can check
    // that what is shown agrees with the state.
    bool animatorOff(int n) {
        return world().findByName("Lever" + std::to_string(n))->get<engine::StateAnimator>()->getBoolParam("isOff");
    }
    // Returns the translation key held by the Translate component below the named object, such as
    // C_Slot_2, so the checks don't depend on a language.
    std::string label(const char* name) {
        return world().findByName(name)->findInChildren<game::Translate>()->msgParam;
    }
};

TEST_F(LeverSlotsTest, LoadLeverChoosesAndLoadsItsSlotAndTurnsTheOthersOff) {
    writeSlot(2, "Map06", std::chrono::seconds(10));
    G::savedGameExist = true;
    enter("ChooseMenu");
    lever(2).ChangePos();
    EXPECT_EQ(G::currentSlot, std::optional<std::string>("Slot2"));
    // writeSlot stored the slot number as lives, so 2 proves that the lever loaded slot 2 and
    // didn't merely select it.
    EXPECT_EQ(G::lives, 2);
    EXPECT_EQ(G::lastLevelPlayed, std::optional<std::string>("Map06"));
    EXPECT_EQ(label("SlotLabel"), "C_Slot_2");
    EXPECT_FALSE(lever(2).leverIsOff);
    EXPECT_FALSE(animatorOff(2));
    for (int n : {1, 3}) {
        EXPECT_TRUE(lever(n).leverIsOff);
        EXPECT_TRUE(animatorOff(n));
    }
    EXPECT_TRUE(world().findByName("Lever2")->get<engine::SoundSource>()->isPlaying());
}

// The choice of slot 3 stands although it has no file, and the level to continue is dropped. Lives
// stay 0; a value of 1 would mean that slot 1 had been loaded in its place.
TEST_F(LeverSlotsTest, LoadLeverOfAMissingSlotLoadsNothing) {
    writeSlot(1, "Map04", std::chrono::seconds(10));
    G::savedGameExist = true;
    G::lastLevelPlayed = "Map04";
    enter("ChooseMenu");
    lever(3).ChangePos();
    EXPECT_EQ(G::currentSlot, std::optional<std::string>("Slot3"));
    EXPECT_FALSE(G::lastLevelPlayed);
    EXPECT_EQ(G::lives, 0);
}

// savedGameExist is left unset here, in contrast to the other load tests, and that selects the
// no-save text. The slot is still chosen, so a later save has a place to go.
TEST_F(LeverSlotsTest, WithNoSaveAtAllTheContinueLabelSaysSo) {
    enter("ChooseMenu");
    lever(1).ChangePos();
    EXPECT_EQ(label("ContinueLabel"), "C_NoSaveData");
    EXPECT_EQ(G::currentSlot, std::optional<std::string>("Slot1"));
}

TEST_F(LeverSlotsTest, StrikingTheLeverThatIsOnOnlySoundsAndTurnsTheOthersOff) {
    writeSlot(1, "Map04", std::chrono::seconds(10));
    G::savedGameExist = true;
    enter("ChooseMenu");
    // Both flags are set by hand after the scene has started. Lever 1 stands for one already
    // pulled, and lever 2 gives the strike something to turn off.
    lever(1).leverIsOff = false;
    lever(2).leverIsOff = false;
    lever(1).ChangePos();
    EXPECT_FALSE(G::currentSlot) << "nothing chosen, nothing loaded";
    EXPECT_EQ(G::lives, 0);
    EXPECT_TRUE(lever(2).leverIsOff);
    EXPECT_TRUE(world().findByName("Lever1")->get<engine::SoundSource>()->isPlaying());
}

TEST_F(LeverSlotsTest, SaveLeverWritesTheCurrentSlot) {
    enter("ChooseMenu");
    lever(3).load = false;
    lever(3).save = true;
    // The saving lever is number 3 but the current slot is 2. The file must appear in slot 2,
    // which shows that a save lever goes by G::currentSlot and not by its own slot name.
    G::currentSlot = "Slot2";
    G::lastLevelPlayed = "Map05";
    lever(3).ChangePos();
    ASSERT_TRUE(std::filesystem::exists(slotPath(2)));
    EXPECT_FALSE(std::filesystem::exists(slotPath(3)));
    auto data = SaveSystem::LoadData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->level, std::optional<std::string>("Map05")) << "a hub save keeps the map to continue";
}

TEST_F(LeverSlotsTest, LeversStartInThePositionOfTheChosenSlot) {
    // The slot has to be set before the scene is entered, because the levers take their position
    // at the start. Lever 3 was built as off, so finding it on shows that the start corrected it.
    G::currentSlot = "Slot3";
    enter("ChooseMenu");
    EXPECT_TRUE(lever(1).leverIsOff);
    EXPECT_TRUE(lever(2).leverIsOff);
    EXPECT_FALSE(lever(3).leverIsOff);
    EXPECT_FALSE(animatorOff(3));
}

} // namespace
