// The platformer program as a user runs it: its exit status and what it says on standard error for bad
// command lines, broken inputs and saves that fail, and what it leaves in the save folder.
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs the built program through the shell, once or more per test, and judges it by its exit
// status, its standard error and the files it leaves. Each test works in a scratch folder of its
// own, with a save folder inside, and run() turns an argument list into one finished process and
// its Outcome. The tests expect status 0 for a good run, 2 for refused arguments or input, and 3
// when a save failed.
struct Outcome {
    int status = -1;
    std::string err;
};

std::string quoted(const std::string& arg) {
    // Inside single quotes the shell takes every character literally except the quote itself,
    // which is closed, escaped and reopened: it's becomes 'it'\''s'. An empty argument becomes ''
    // and so still reaches the program as an argument.
    std::string out = "'";
    for (char c : arg)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string readFile(const fs::path& p) {
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // failed comparison, not as an exception.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& p, const std::string& bytes) {
    // The stream closes on return, so the bytes are on file before a program started afterwards
    // looks for them.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id keep tests that run side by side apart. Process ids come round
        // again, so a leftover folder of the same name is removed first.
        dir = fs::temp_directory_path() / ("program_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "save");
    }
    void TearDown() override { fs::remove_all(dir); }

    // The program with these arguments (the shipped data unless one is given), stdout dropped.
    Outcome run(const std::vector<std::string>& args) const {
        std::string cmd = quoted(PLATFORMER_PROGRAM);
        bool hasData = false;
        for (const std::string& a : args) {
            cmd += " " + quoted(a);
            // Only the separate word --data-dir counts, wherever it stands in the list.
            hasData = hasData || a == "--data-dir";
        }
        if (!hasData) cmd += " --data-dir " + quoted(PLATFORMER_DATA_DIR);
        const fs::path err = dir / "stderr.txt";
        cmd += " >/dev/null 2>" + quoted(err.string());
        // Blocks until the program has ended, so its error file is complete when it is read below.
        // Each run overwrites that file.
        const int raw = std::system(cmd.c_str());
        Outcome r;
        // The raw value is a wait status, not the exit code. An exit with 2 gives 2; death by
        // signal 11 gives 128 + 11 = 139, which no test here mistakes for an expected status.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        r.err = readFile(err);
        return r;
    }
    std::string save() const { return (dir / "save").string(); }

    fs::path dir;
};

TEST_F(ProgramTest, BadCommandLinesAreRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // The lone --frames is not last on the real command line, because run() appends --data-dir
    // after it. Its expected text is therefore just the part that holds whatever follows.
    const std::vector<Case> cases = {
        {{"--save-dir", "--easy"}, "--save-dir needs a value, not the option '--easy'"},
        {{"--scene", "--frames", "3"}, "--scene needs a value, not the option '--frames'"},
        {{"--scene", ""}, "--scene needs a value, not an empty one"},
        {{"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
        {{"--input", ""}, "--input needs a value, not an empty one"},
        {{"--frames"}, "--frames needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mentions);
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        // The program inherits the test's working directory, so an option wrongly taken as the
        // save folder's name could leave a folder called --easy there.
        EXPECT_FALSE(fs::exists("--easy"));
    }
}

TEST_F(ProgramTest, EmptyDataFolderIsAnError) {
    fs::create_directories(dir / "empty");
    const Outcome r = run({"--data-dir", (dir / "empty").string(), "--save-dir", save(), "--frames", "5"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no scene to start"), std::string::npos) << r.err;
}

// With --quiet the trace is not printed; the reason must still reach the user.
TEST_F(ProgramTest, BrokenInputScriptIsReportedWithItsLineAlsoWhenQuiet) {
    const fs::path script = dir / "run.input";
    writeFile(script, "1 press space\n2 release space\n3 stick nan 0\n");
    for (bool quiet : {false, true}) {
        SCOPED_TRACE(quiet);
        std::vector<std::string> args = {"--input", script.string(), "--save-dir", save(), "--frames", "5"};
        if (quiet) args.push_back("--quiet");
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("run.input line 3: the stick needs two finite numbers"), std::string::npos) << r.err;
    }
}

// Easy mode saves on entering a map; a slot path that is a folder makes that save fail.
TEST_F(ProgramTest, FailedAutosaveIsReportedAndFailsTheRun) {
    fs::create_directories(dir / "save" / "Slot1.save");
    const Outcome r = run({"--scene", "Map01", "--easy", "--save-dir", save(), "--frames", "10", "--quiet"});
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("save failed"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Slot1.save"), std::string::npos) << r.err;

    // The same command with the obstacle gone must succeed, which ties the status 3 above to the
    // blocked slot. This call removes a folder only when it is empty.
    fs::remove(dir / "save" / "Slot1.save");
    const Outcome fine = run({"--scene", "Map01", "--easy", "--save-dir", save(), "--frames", "10", "--quiet"});
    EXPECT_EQ(fine.status, 0) << fine.err;
    EXPECT_TRUE(fs::is_regular_file(dir / "save" / "Slot1.save"));
}

TEST_F(ProgramTest, StartRemovesStaleTemporariesOfItsOwnWritesOnly) {
    const fs::path save = dir / "save";
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    // All four files get the same age, so only their names can decide. The first two have both the
    // leading dot and the .tmp- ending; notes.tmp-abcdef lacks the dot and .hidden lacks the
    // ending.
    for (const char* n : {".Slot1.save.tmp-Ab12Cd", ".prefs.json.tmp-zzzzzz", "notes.tmp-abcdef", ".hidden"}) {
        writeFile(save / n, "x");
        // The time is set after the write, since writing would make the file new again.
        fs::last_write_time(save / n, old);
    }
    const Outcome r = run({"--save-dir", save.string(), "--frames", "1", "--quiet"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(save / ".Slot1.save.tmp-Ab12Cd"));
    EXPECT_FALSE(fs::exists(save / ".prefs.json.tmp-zzzzzz"));
    EXPECT_TRUE(fs::exists(save / "notes.tmp-abcdef"));
    EXPECT_TRUE(fs::exists(save / ".hidden"));
}

// The program saves the preferences at exit: settings it could not read must survive that.
TEST_F(ProgramTest, PreferencesItCannotReadOrParseSurviveTheRun) {
    const fs::path prefs = dir / "save" / "prefs.json";
    // Valid JSON followed by 16 MiB and one byte of spaces. Trailing spaces are legal JSON, so the
    // size is what stands in the way of reading it, not the syntax.
    const std::string big = R"({"volume": {"type": "int", "value": 7}})" + std::string((16u << 20) + 1, ' ');
    writeFile(prefs, big);
    Outcome r = run({"--save-dir", save(), "--frames", "2", "--quiet"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Compared inside EXPECT_TRUE so that a failure does not print two strings of 16 MiB.
    EXPECT_TRUE(readFile(prefs) == big) << "the unreadable preferences were replaced";

    writeFile(prefs, "{\"volume\": ");
    r = run({"--save-dir", save(), "--frames", "2", "--quiet"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Text cut off in mid-object can be read but not parsed. Its exact bytes are looked for in the
    // numbered copy, not in prefs.json.
    EXPECT_EQ(readFile(dir / "save" / "prefs.json.corrupt-1"), "{\"volume\": ");
}

// The edition decides the map order: "Map03DEMO" is a map of the demo edition only, so only with
// --demo-edition does a run started there in easy mode autosave on entering it.
TEST_F(ProgramTest, TheDemoEditionOptionSwitchesToTheDemosMapOrder) {
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo);
        // Each edition gets its own save folder, so a slot written by one run cannot count for the
        // other. SetUp makes neither folder; the program has to create the one it saves to.
        const fs::path save = dir / (demo ? "demo" : "full");
        std::vector<std::string> args = {"--scene",     "Map03DEMO", "--easy", "--save-dir",
                                         save.string(), "--frames",  "10",     "--quiet"};
        if (demo) args.push_back("--demo-edition");
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // Checks both directions: the slot file must exist with the option and must be absent
        // without it.
        EXPECT_EQ(fs::is_regular_file(save / "Slot1.save"), demo);
    }
    const Outcome valued = run({"--demo-edition", "yes", "--frames", "1", "--quiet"});
    EXPECT_EQ(valued.status, 2) << "the option takes no value";
    EXPECT_NE(valued.err.find("unknown option 'yes'"), std::string::npos) << valued.err;
}

} // namespace
