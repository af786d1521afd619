/*
 * Exercises the typed key-value store from in-memory reads and writes through saving to and
 * loading from a JSON file. Constructing a Preferences loads the file, so a test proves
 * persistence by saving with one object and reading with a new one. Other tests plant raw file
 * content first, then check what is logged, what is kept in memory and what happens to the file on
 * save. The fixture also clears a shared fault switch that simulates a write failing before its
 * rename.
 */
#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"
#include "storage_temp_folder.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

class PreferencesTest : public testing::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The root is the temporary directory itself, which already exists, so writeRaw can plant
        // a file before any Preferences is built.
        folder.setRoot(dir);
    }
    void TearDown() override {
        // The switch is static and outlives the test, so it is cleared here even if an assertion
        // ends a test early; left on, it would make later saves fail.
        AtomicWriteFaults::failBeforeRename = false;
        TempFolderTest::TearDown();
    }
    std::filesystem::path file() const { return dir / "prefs.json"; }
    DataFolder folder;
};

TEST_F(PreferencesTest, MissingOrMistypedKeyReadsAsDefault) {
    Preferences prefs(folder);
    prefs.writeInt("k", 1);
    prefs.writeFloat("f", 0.5f);
    prefs.writeString("s", "text");

    // Values are not converted between types: the stored int 1 read as a float gives the default
    // 0.3, not 1.0. The reads at the end show that the mismatched ones changed nothing.
    EXPECT_FLOAT_EQ(prefs.readFloat("k", 0.3f), 0.3f);
    EXPECT_EQ(prefs.readString("k", "d"), "d");
    EXPECT_EQ(prefs.readInt("f", 7), 7);
    EXPECT_EQ(prefs.readInt("s", 7), 7);
    EXPECT_FLOAT_EQ(prefs.readFloat("s", 2.0f), 2.0f);
    EXPECT_EQ(prefs.readInt("absent", -4), -4);

    EXPECT_EQ(prefs.readInt("k", 0), 1);
    EXPECT_FLOAT_EQ(prefs.readFloat("f", 0), 0.5f);
    EXPECT_EQ(prefs.readString("s", ""), "text");
}

TEST_F(PreferencesTest, WriteReplacesValueAndType) {
    Preferences prefs(folder);
    prefs.writeInt("k", 1);
    prefs.writeString("k", "now text");
    // The second write changed the key's type to string, so the int read now returns its default
    // of 9 rather than the old 1.
    EXPECT_EQ(prefs.readInt("k", 9), 9);
    EXPECT_EQ(prefs.readString("k"), "now text");
}

TEST_F(PreferencesTest, ContainsRemoveAndClear) {
    Preferences prefs(folder);
    prefs.writeInt("a", 1);
    prefs.writeFloat("b", 2);
    EXPECT_TRUE(prefs.contains("a"));
    EXPECT_TRUE(prefs.contains("b"));
    EXPECT_FALSE(prefs.contains("c"));
    prefs.remove("a");
    prefs.remove("c"); // absent: no effect
    EXPECT_FALSE(prefs.contains("a"));
    EXPECT_TRUE(prefs.contains("b"));
    prefs.clear();
    EXPECT_FALSE(prefs.contains("b"));
}

TEST_F(PreferencesTest, SaveAndReloadKeepEveryTypeAndValue) {
    {
        // The inner block destroys the writing object, so the reads below can get their values
        // only from the file.
        Preferences prefs(folder);
        // Written as a subtraction because 2147483648 does not fit an int, so negating that
        // literal would give a wider type.
        prefs.writeInt("int", -2147483647 - 1);
        prefs.writeInt("max", 2147483647);
        prefs.writeFloat("float", 0.1f);
        prefs.writeFloat("tiny", 1e-30f);
        prefs.writeString("text", "caf\xc3\xa9 \"quoted\"\n");
        prefs.writeString("empty", "");
        ASSERT_TRUE(prefs.save());
    }
    Preferences prefs(folder);
    EXPECT_EQ(prefs.readInt("int", 0), -2147483647 - 1);
    EXPECT_EQ(prefs.readInt("max", 0), 2147483647);
    EXPECT_EQ(prefs.readFloat("float", 0), 0.1f); // exactly, not just close
    EXPECT_EQ(prefs.readFloat("tiny", 0), 1e-30f);
    EXPECT_EQ(prefs.readString("text", "x"), "caf\xc3\xa9 \"quoted\"\n");
    EXPECT_TRUE(prefs.contains("empty"));
    EXPECT_EQ(prefs.readFloat("int", 0.3f), 0.3f); // the type survived the file
}

TEST_F(PreferencesTest, FileContentDoesNotDependOnWriteOrder) {
    // Both stores get the same three entries, in the order b, a, c here and c, b, a below. The
    // files are then compared byte for byte, so any ordering by insertion would show.
    Preferences first(folder, "one.json");
    first.writeInt("b", 1);
    first.writeString("a", "x");
    first.writeFloat("c", 2.5f);
    ASSERT_TRUE(first.save());
    Preferences second(folder, "two.json");
    second.writeFloat("c", 2.5f);
    second.writeInt("b", 1);
    second.writeString("a", "x");
    ASSERT_TRUE(second.save());
    EXPECT_EQ(readRaw(dir / "one.json"), readRaw(dir / "two.json"));
}

TEST_F(PreferencesTest, ConstructionLoadsSoSaveKeepsEarlierValues) {
    {
        Preferences prefs(folder);
        prefs.writeInt("kept", 5);
        ASSERT_TRUE(prefs.save());
    }
    Preferences prefs(folder);
    prefs.writeInt("added", 6);
    ASSERT_TRUE(prefs.save());
    Preferences reread(folder);
    EXPECT_EQ(reread.readInt("kept", 0), 5);
    EXPECT_EQ(reread.readInt("added", 0), 6);
}

TEST_F(PreferencesTest, CorruptFileIsLoggedReadAsEmptyAndKeptUntilSave) {
    const std::vector<std::string> corrupt = {"{ not json", "[1, 2]", "\"text\"", std::string("\x00\x01", 2)};
    for (const auto& content : corrupt) {
        SCOPED_TRACE(content);
        writeRaw(file(), content);
        // The capture must exist before the store is built, because construction is what loads the
        // file and logs the error.
        LogCapture log;
        Preferences prefs(folder);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_TRUE(log.contains(LogLevel::Error, "prefs.json"));
        EXPECT_FALSE(prefs.contains("anything"));
        // Loading a corrupt file only reads it; its bytes stay as they were until the save below.
        EXPECT_EQ(readRaw(file()), content);
        prefs.writeInt("k", 3);
        ASSERT_TRUE(prefs.save());
        EXPECT_EQ(Preferences(folder).readInt("k", 0), 3);
    }
}

// A file this run cannot read may hold good settings: saving without a change must leave it alone.
TEST_F(PreferencesTest, UnreadableFileIsKeptUntilASettingChanges) {
    // The content stays valid JSON because trailing spaces are allowed, so size alone makes it
    // unreadable. 16 << 20 is 16777216 bytes, and the padding by itself is one byte more than
    // that.
    const std::string good = R"({"volume": {"type": "int", "value": 7}})";
    // Good content, padded past the 16 MiB the store reads.
    const std::string content = good + std::string((std::size_t{16} << 20) + 1, ' ');
    writeRaw(file(), content);
    LogCapture log;
    Preferences prefs(folder);
    EXPECT_FALSE(prefs.contains("volume"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "exceeds the limit"));
    // With nothing changed, save reports success yet leaves the file untouched.
    EXPECT_TRUE(prefs.save());
    // Compared inside EXPECT_TRUE so that a failure does not print two strings of over 16 MiB.
    EXPECT_TRUE(readRaw(file()) == content) << "an unchanged save replaced the unreadable file";

    // A changed setting lets the save replace the file, and the new content is small enough to
    // load again.
    prefs.writeInt("volume", 3);
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(Preferences(folder).readInt("volume", 0), 3);
}

// A file that does not parse is kept beside the new one, and a second one does not replace the first.
TEST_F(PreferencesTest, CorruptFileIsKeptAsideBeforeTheSave) {
    const std::vector<std::string> corrupt = {"{ \"volume\": 1", "[1, 2]"};
    for (size_t i = 0; i < corrupt.size(); ++i) {
        SCOPED_TRACE(corrupt[i]);
        writeRaw(file(), corrupt[i]);
        LogCapture log;
        Preferences prefs(folder);
        // Unlike the oversized file, a corrupt one is replaced by a save even when no setting
        // changed.
        ASSERT_TRUE(prefs.save());
        // Both rounds share one directory, so the first round makes "prefs.json.corrupt-1" and the
        // second finds that name taken and uses "prefs.json.corrupt-2".
        const auto aside = dir / ("prefs.json.corrupt-" + std::to_string(i + 1));
        ASSERT_TRUE(std::filesystem::exists(aside));
        EXPECT_EQ(readRaw(aside), corrupt[i]);
        EXPECT_TRUE(log.contains(LogLevel::Warning, aside.filename().string()));
        EXPECT_TRUE(Preferences(folder).load()); // the new file parses
    }
    EXPECT_EQ(readRaw(dir / "prefs.json.corrupt-1"), corrupt[0]);
}

TEST_F(PreferencesTest, BadSingleValueIsDroppedOthersKept) {
    // Two entries are good and six are not. For example, 3000000000 exceeds the int maximum of
    // 2147483647, 1.5 is not whole, and "bare" lacks the object with type and value.
    writeRaw(file(), R"({
        "good": {"type": "int", "value": 4},
        "tooBig": {"type": "int", "value": 3000000000},
        "fraction": {"type": "int", "value": 1.5},
        "wrongKind": {"type": "float", "value": "1.0"},
        "unknownType": {"type": "bool", "value": true},
        "noValue": {"type": "string"},
        "bare": 12,
        "text": {"type": "string", "value": "ok"}
    })");
    LogCapture log;
    Preferences prefs(folder);
    // Dropping single entries gives one warning each and no error, because the document as a whole
    // still parses.
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    EXPECT_EQ(log.count(LogLevel::Warning), 6);
    EXPECT_EQ(prefs.readInt("good", 0), 4);
    EXPECT_EQ(prefs.readString("text"), "ok");
    for (const char* key : {"tooBig", "fraction", "wrongKind", "unknownType", "noValue", "bare"}) {
        EXPECT_FALSE(prefs.contains(key)) << key;
    }
}

TEST_F(PreferencesTest, FailedSaveLeavesPreviousFile) {
    Preferences prefs(folder);
    prefs.writeInt("k", 1);
    ASSERT_TRUE(prefs.save());
    std::string before = readRaw(file());

    prefs.writeInt("k", 2);
    // Switched on only after one good save, so there is an earlier file whose survival can be
    // checked.
    AtomicWriteFaults::failBeforeRename = true;
    LogCapture log;
    EXPECT_FALSE(prefs.save());
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_EQ(readRaw(file()), before);
    EXPECT_EQ(prefs.readInt("k", 0), 2); // memory still holds the new value for a later save
}

TEST_F(PreferencesTest, LoadDiscardsUnsavedChanges) {
    Preferences prefs(folder);
    prefs.writeInt("saved", 1);
    ASSERT_TRUE(prefs.save());
    prefs.writeInt("unsaved", 2);
    // load replaces the memory contents with the file's rather than merging, so the key written
    // after the save disappears.
    EXPECT_TRUE(prefs.load());
    EXPECT_TRUE(prefs.contains("saved"));
    EXPECT_FALSE(prefs.contains("unsaved"));
}

TEST_F(PreferencesTest, NonFiniteFloatIsRefused) {
    Preferences prefs(folder);
    prefs.writeFloat("f", 1.0f);
    LogCapture log;
    prefs.writeFloat("f", std::nanf(""));
    prefs.writeFloat("g", INFINITY);
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
    // A refused write leaves the earlier value in place, and for a new key it creates no entry.
    EXPECT_EQ(prefs.readFloat("f", 0), 1.0f);
    EXPECT_FALSE(prefs.contains("g"));
}

TEST_F(PreferencesTest, InvalidUtf8TextStillSaves) {
    Preferences prefs(folder);
    // The byte 0xff cannot occur in valid UTF-8. One such string must not block the save or cost
    // the other entries.
    prefs.writeString("s", "bad \xff byte");
    prefs.writeInt("n", 8);
    ASSERT_TRUE(prefs.save());
    Preferences reread(folder);
    EXPECT_EQ(reread.readInt("n", 0), 8);
    // Only the key's presence is checked, so the test does not fix how the bad byte is stored.
    EXPECT_TRUE(reread.contains("s"));
}

} // namespace
} // namespace engine
