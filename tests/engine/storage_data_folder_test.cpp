/*
 * Checks where DataFolder puts its root, which names it accepts, how it reads, writes and lists
 * files, and how its glob matching behaves. The default-root tests change the process environment
 * through a scoped override, so each case starts from known variables and the old values return
 * afterwards. The fixture tests point a folder at a path inside a per-test temporary directory,
 * then compare what the class reports with what the file system holds. Log captures count the
 * errors that refused names produce.
 */
#include "engine/core/log.hpp"
#include "engine/storage/data_folder.hpp"
#include "storage_temp_folder.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace engine {
namespace {

class DataFolderTest : public testing::TempFolderTest {
protected:
    // The base SetUp must run first because it assigns dir. The "data" level is deliberately not
    // created here, since CreatesFolderOnFirstWrite starts by expecting it to be absent.
    void SetUp() override {
        TempFolderTest::SetUp();
        folder.setRoot(dir / "data");
    }
    DataFolder folder;
};

// Sets or clears an environment variable for one scope.
class EnvOverride {
public:
    // The old value is copied into a string because the pointer from getenv may stop being valid
    // once setenv or unsetenv changes the same variable. A null value means the variable is
    // removed, which differs from setting it to "".
    EnvOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // An empty old_ records that the variable did not exist, so it is unset again rather than left
    // behind as an empty string.
    ~EnvOverride() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderDefault, FollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    // An unset, empty or relative XDG value falls back to HOME. With "relative/data" and
    // "/home/u", the expected root is "/home/u/.local/share/game".
    const std::vector<Case> cases = {
        {"/x/data", "/home/u", "/x/data/game"},
        {nullptr, "/home/u", "/home/u/.local/share/game"},
        {"", "/home/u", "/home/u/.local/share/game"},
        {"relative/data", "/home/u", "/home/u/.local/share/game"}, // only absolute values count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // Both overrides live for one loop pass, so a case cannot inherit variables from the one
        // before it.
        EnvOverride xdg("XDG_DATA_HOME", c.xdg);
        EnvOverride home("HOME", c.home);
        EXPECT_EQ(DataFolder::defaultRoot("game"), c.expected);
        EXPECT_EQ(DataFolder("game").root(), c.expected);
    }
}

TEST(DataFolderDefault, AppNameDefaultsAndMustBePlain) {
    EnvOverride xdg("XDG_DATA_HOME", "/x");
    EXPECT_EQ(DataFolder().root(), std::filesystem::path("/x/platformer"));
    LogCapture log;
    // A name that is not plain falls back to the default application name and logs one error, so
    // "../evil" still gives "/x/platformer".
    EXPECT_EQ(DataFolder::defaultRoot("../evil"), std::filesystem::path("/x/platformer"));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
}

TEST_F(DataFolderTest, PathAcceptsOnlyPlainNames) {
    struct Case {
        std::string name;
        bool accepted;
    };
    // The last entry passes an explicit length of 3; without it the string would end at the
    // embedded NUL and become the acceptable name "a".
    const std::vector<Case> cases = {
        {"prefs.json", true},
        {"Slot1.save", true},
        {".hidden", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../prefs.json", false},
        {"a..b", false},
        {"sub/file", false},
        {"/etc/passwd", false},
        {"sub\\file", false},
        {"C:file", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto p = folder.path(c.name);
        EXPECT_EQ(p.has_value(), c.accepted);
        // The count is checked before the calls below, which run under the same capture and try
        // the same name again.
        EXPECT_EQ(log.count(LogLevel::Error), c.accepted ? 0 : 1);
        if (p) {
            EXPECT_EQ(*p, dir / "data" / c.name);
        }
        // Every operation refuses the same names.
        EXPECT_EQ(folder.write(c.name, "x"), c.accepted);
        // These calls build on the write above: an accepted name exists and can be read only
        // because it was just written, and remove must come last.
        EXPECT_EQ(folder.exists(c.name), c.accepted);
        EXPECT_EQ(folder.read(c.name).has_value(), c.accepted);
        EXPECT_EQ(folder.remove(c.name), c.accepted);
    }
    // This is where "../prefs.json" would land if the parent step were followed out of "data".
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
    EXPECT_FALSE(std::filesystem::exists(dir / "sub"));
}

TEST_F(DataFolderTest, CreatesFolderOnFirstWrite) {
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));
    EXPECT_FALSE(folder.exists("a"));
    EXPECT_EQ(folder.read("a"), std::nullopt);
    EXPECT_TRUE(folder.list("*").empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "data")); // reading never creates it

    // Neither "data" nor "nested" exists yet, so one write has to create both levels. The two-byte
    // string holds a NUL and 0xff, which shows that content passes through as raw bytes.
    folder.setRoot(dir / "data" / "nested");
    ASSERT_TRUE(folder.write("a", std::string("\x00\xff", 2)));
    EXPECT_TRUE(folder.exists("a"));
    EXPECT_EQ(folder.read("a"), std::string("\x00\xff", 2));
    EXPECT_TRUE(folder.remove("a"));
    EXPECT_FALSE(folder.exists("a"));
    EXPECT_TRUE(folder.remove("a")); // already gone is still gone
}

TEST_F(DataFolderTest, CannotCreateFolderUnderAFile) {
    // A regular file in the parent position makes directory creation fail whatever permissions the
    // test runs with.
    writeRaw(dir / "file", "x");
    folder.setRoot(dir / "file" / "data");
    LogCapture log;
    EXPECT_FALSE(folder.ensureExists());
    EXPECT_FALSE(folder.write("a", "x"));
    EXPECT_GE(log.count(LogLevel::Error), 1);
}

TEST_F(DataFolderTest, ListSortsByNameWhateverTheWriteTimes) {
    ASSERT_TRUE(folder.ensureExists());
    // One captured time is reused so that b and c tie exactly. The times are set after all writes,
    // because writing a file updates its time.
    auto same = std::filesystem::file_time_type::clock::now();
    // Created in reverse order; b and c share a time, a is older.
    for (const char* name : {"c.save", "b.save", "a.save", "notes.txt"})
        writeRaw(dir / "data" / name, name);
    std::filesystem::create_directories(dir / "data" / "d.save"); // folders are not files
    std::filesystem::last_write_time(dir / "data" / "c.save", same);
    std::filesystem::last_write_time(dir / "data" / "b.save", same);
    std::filesystem::last_write_time(dir / "data" / "a.save", same - std::chrono::hours(1));

    auto files = folder.list("*.save");
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].name, "a.save");
    EXPECT_EQ(files[1].name, "b.save");
    EXPECT_EQ(files[2].name, "c.save");
    EXPECT_EQ(files[1].lastWriteTime, files[2].lastWriteTime);
    EXPECT_LT(files[0].lastWriteTime, files[1].lastWriteTime);
}

TEST(DataFolderGlob, MatchesStarAndQuestionMark) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // "a*b*c" against "aXbYbZc" needs a star to stretch past a possible "b". "Slot?.save" rejects
    // "Slot10.save" because "?" takes the "1" and the "0" then fails against the dot.
    const std::vector<Case> cases = {
        {"*", "anything", true},
        {"*", "", true},
        {"*.save", "Slot1.save", true},
        {"*.save", "Slot1.save.bak", false},
        {"Slot?.save", "Slot2.save", true},
        {"Slot?.save", "Slot10.save", false},
        {"Slot?.save", "Slot.save", false},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"exact", "exact", true},
        {"exact", "exactly", false},
        {"**", "x", true},
        {"?", "", false},
        {"*a", "bbb", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.name);
        EXPECT_EQ(DataFolder::matches(c.pattern, c.name), c.matches);
    }
}

} // namespace
} // namespace engine
