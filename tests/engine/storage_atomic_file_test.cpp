#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"
#include "storage_temp_folder.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class AtomicWriteTest : public testing::TempFolderTest {
protected:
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
    EXPECT_EQ(strayFiles(target), 0);
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "prefs.json"));
}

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LogCapture log;
        EXPECT_FALSE(atomicWrite(c.target, "bytes"));
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
    EXPECT_EQ(readRaw(dir / "keep"), "kept");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2); // no temporary left
}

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
} // namespace engine
