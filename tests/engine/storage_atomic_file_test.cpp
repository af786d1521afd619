/*
 * Tests whole-file writes that either replace the target completely or leave it as it was, along
 * with a size-limited read and the clean-up of leftover temporaries. The tests work in the
 * fixture's folder dir and compare bytes, return values, log lines and what the folder holds
 * afterwards. Two pieces of state outlive a single test: the failBeforeRename switch, which
 * TearDown resets, and the list of noted write failures, which takeWriteFailures empties.
 */
#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"
#include "storage_temp_folder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace engine {
namespace {

class AtomicWriteTest : public testing::TempFolderTest {
protected:
    // Runs even when an ASSERT cut the test short, so a fault switched on there does not reach the
    // next test.
    void TearDown() override {
        AtomicWriteFaults::failBeforeRename = false;
        TempFolderTest::TearDown();
    }
    // Everything in the folder except the target: leftovers of a write.
    int strayFiles(const std::filesystem::path& target) const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path() != target) ++n;
        return n;
    }
};

TEST_F(AtomicWriteTest, WritesNewFileAndReplacesExistingOne) {
    auto target = dir / "slot.save";
    ASSERT_TRUE(atomicWrite(target, "first"));
    EXPECT_EQ(readRaw(target), "first");
    // The explicit length of 6 keeps the zero byte and what follows; from a bare literal the
    // string would end after sec.
    ASSERT_TRUE(atomicWrite(target, std::string("sec\0nd", 6)));
    EXPECT_EQ(readRaw(target), std::string("sec\0nd", 6));
    EXPECT_EQ(strayFiles(target), 0);
}

TEST_F(AtomicWriteTest, CrashBeforeRenameLeavesOldFileIntact) {
    auto target = dir / "prefs.json";
    writeRaw(target, "old content");
    AtomicWriteFaults::failBeforeRename = true;
    LogCapture log;
    EXPECT_FALSE(atomicWrite(target, "new content"));
    EXPECT_EQ(readRaw(target), "old content");
    // The failed write has to remove its own temporary file as well as spare the target.
    EXPECT_EQ(strayFiles(target), 0);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "prefs.json"));
}

// Failures noted by earlier tests in the same process may still be listed, so the list is emptied
// before the loop; the size of 1 expected for each case would otherwise include them.
TEST_F(AtomicWriteTest, FailuresReportErrorAndTouchNothing) {
    struct Case {
        const char* label;
        std::filesystem::path target;
    };
    writeRaw(dir / "keep", "kept");
    std::filesystem::create_directories(dir / "folder");
    const std::vector<Case> cases = {
        {"missing parent folder", dir / "absent" / "file"},
        {"target is a folder", dir / "folder"},
    };
    (void)takeWriteFailures();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LogCapture log;
        EXPECT_FALSE(atomicWrite(c.target, "bytes"));
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        // Noted too, for the program to report at exit.
        const std::vector<WriteFailure> noted = takeWriteFailures();
        ASSERT_EQ(noted.size(), 1u);
        EXPECT_EQ(noted[0].path, c.target);
        EXPECT_FALSE(noted[0].reason.empty());
    }
    ASSERT_TRUE(atomicWrite(dir / "fine", "ok"));
    EXPECT_TRUE(takeWriteFailures().empty());
    // Removed so that the final count is exactly 2: keep and folder.
    std::filesystem::remove(dir / "fine");
    EXPECT_EQ(readRaw(dir / "keep"), "kept");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2); // no temporary left
}

// A missing file is an ordinary outcome and gives nullopt quietly, while an oversized file or a
// folder gives nullopt plus one error. The return value is the same, so the log is what tells them
// apart.
TEST_F(AtomicWriteTest, ReadWholeFileDistinguishesMissingFromUnreadable) {
    writeRaw(dir / "big", std::string(100, 'x'));
    writeRaw(dir / "small", std::string("a\0b", 3));
    std::filesystem::create_directories(dir / "folder");
    struct Case {
        const char* name;
        std::optional<std::string> expected;
        int errors;
    };
    const std::vector<Case> cases = {
        {"small", std::string("a\0b", 3), 0},
        {"missing", std::nullopt, 0},
        {"big", std::nullopt, 1}, // over the limit of 50 below
        {"folder", std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(readWholeFile(dir / c.name, 50), c.expected);
        EXPECT_EQ(log.count(LogLevel::Error), c.errors);
    }
}

} // namespace
// A kill or a full disk between creating the temporary file and the rename leaves it behind; the next
// start removes those, and only those: the write's own name pattern, old enough, plain files.
TEST_F(AtomicWriteTest, StaleTemporariesOfUnfinishedWritesAreRemoved) {
    namespace fs = std::filesystem;
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const std::vector<std::string> stale = {".Slot1.save.tmp-a1B2c3", ".prefs.json.tmp-ZZZZZZ"};
    // Apart from the two plain names, the entries miss the pattern in one way each: three or seven
    // characters after the dash, no leading dot, a dot among the six, or no target name.
    // .Slot2.save.tmp-fresh1 does match and is kept for its age alone.
    const std::vector<std::string> kept = {
        "Slot1.save",
        ".Slot1.save.tmp-abc",
        "Slot1.save.tmp-abcdef",
        ".Slot1.save.tmp-ab.def",
        ".tmp-abcdef",
        ".Slot1.save.tmp-abcdefg",
        "notes.txt",
        ".Slot2.save.tmp-fresh1",
    };
    for (const std::string& n : stale) {
        writeRaw(dir / n, "partial");
        // Set after the write, which would otherwise stamp the file with the current time.
        fs::last_write_time(dir / n, old);
    }
    for (const std::string& n : kept) {
        writeRaw(dir / n, "keep");
        if (n != ".Slot2.save.tmp-fresh1") fs::last_write_time(dir / n, old);
    }
    // The suffix folder has six letters and the entry is aged, so name and time both qualify;
    // being a directory is what keeps it.
    fs::create_directory(dir / ".Slot3.save.tmp-folder");
    fs::last_write_time(dir / ".Slot3.save.tmp-folder", old);

    LogCapture log;
    EXPECT_EQ(removeStaleAtomicWriteTemporaries(dir), 2);
    for (const std::string& n : stale)
        EXPECT_FALSE(fs::exists(dir / n)) << n;
    for (const std::string& n : kept)
        EXPECT_TRUE(fs::exists(dir / n)) << n;
    EXPECT_TRUE(fs::is_directory(dir / ".Slot3.save.tmp-folder"));
    EXPECT_EQ(log.count(LogLevel::Info), 2);
    EXPECT_EQ(removeStaleAtomicWriteTemporaries(dir / "missing"), 0);
}

} // namespace engine
