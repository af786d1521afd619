/*
 * Drives scripted input through whole frames and checks both the state a game would read and the
 * errors that malformed scripts give. The fixture supplies an application, its input and a script;
 * tests queue events from text, a file or direct calls, then step app.frame(), because an event
 * shows in the input state only once its frame has run. Several tests turn each frame's state into
 * a short string and compare the whole list, so a failure shows the frame that went wrong. The
 * parse tests need no application and look only at the result and the error text.
 */
#include <filesystem>
#include <fstream>
#include <optional>

#include "input_kit.hpp"

namespace enginetest {
namespace {

using InputScriptTest = InputTest;

TEST_F(InputScriptTest, TextEventsLandOnTheirFrames) {
    // Frame 1 has no event, so its expected string is empty. `connect` has to come before the
    // <Gamepad> lines that are meant for the scripted pad. A `stick` line without a path moves the
    // left stick.
    ASSERT_TRUE(script.loadText(R"(# a short run
2 press space
2 connect
3 press <Gamepad>/buttonSouth   # to the pad connected on frame 2
3 stick 0.5 -0.25
4 stick <Gamepad>/rightStick 1 0
4 value <Gamepad>/leftTrigger 0.4
5 touch down 1 100 200
6 touch move 1 110 210
7 touch up 1
7 release space
8 pointer 300 400
8 press <Mouse>/leftButton
9 disconnect 1
)",
                                "run.txt"));
    std::vector<std::string> seen;
    for (int f = 1; f <= 9; ++f) {
        app.frame();
        // Looked up again in each frame because the pad exists only from frame 2 until the
        // disconnect in frame 9; outside that span the pointer is null and the pad's words drop
        // out of the string.
        const engine::Gamepad* pad = input.findGamepad("Scripted Gamepad 1");
        std::string s;
        s += input.keyboard().held("space") ? "space " : "";
        if (pad) {
            s += "pad ";
            s += pad->pressed(engine::controls::ButtonSouth) ? "south " : "";
            s += pad->leftStick() == engine::Vec2(0.5f, -0.25f) ? "stick " : "";
            s += pad->rightStick() == engine::Vec2(1, 0) ? "right " : "";
            // This comparison is exact: the script's 0.4 has to be read as the very float the
            // literal 0.4f gives.
            s += pad->value(engine::controls::LeftTrigger) == 0.4f ? "trigger " : "";
        }
        // The id is the one written in the touch lines. Adding the x position tells the down at
        // 100 from the move to 110, and the finger must already be gone in the frame of its `touch
        // up`.
        if (const engine::Finger* finger = input.touch().findBySource(1))
            s += "finger " + std::to_string(static_cast<int>(finger->screenPosition.x)) + " ";
        s += input.pointer().held() ? "click " : "";
        seen.push_back(s);
    }
    // State lasts until an event ends it: space is held from frame 2 and drops out in frame 7,
    // while the south button is never released and goes only with its pad. The mouse press has no
    // release either, so frame 9 still shows the click.
    const std::vector<std::string> expected = {
        "",
        "space pad ",
        "space pad south stick ",
        "space pad south stick right trigger ",
        "space pad south stick right trigger finger 100 ",
        "space pad south stick right trigger finger 110 ",
        "pad south stick right trigger ",
        "pad south stick right trigger click ",
        "click ",
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(input.pointer().position(), engine::Vec2(300, 400));
    // The press on the connected pad must not reach the virtual pad as well.
    EXPECT_FALSE(input.virtualGamepad().pressed(engine::controls::ButtonSouth));
}

TEST_F(InputScriptTest, PadEventsWithoutAScriptedPadGoToTheVirtualOne) {
    // Nothing has been connected here, so the same kind of <Gamepad> path lands on the virtual pad
    // instead.
    script.press(next(), "<Gamepad>/start");
    app.frame();
    EXPECT_TRUE(input.virtualGamepad().pressed(engine::controls::Start));
}

TEST(InputScriptParse, MalformedLinesNameTheLineAndTheFault) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Each row holds a script and a fragment its error must contain. The first row has a good line
    // before the bad one, so the count must reach 2. Number parsers commonly accept `nan` and
    // `inf`, so these are listed next to plain words; 1e39 is a valid number but lies above the
    // largest float, about 3.4e38.
    const std::vector<Case> cases = {
        {"1 press space\nx press space", "line 2: expected a frame number"},
        {"0 press space", "line 1: frames count from 1"},
        {"5", "missing the command"},
        {"5 jump", "unknown command 'jump'"},
        {"5 press", "expected 'press <key or control path>'"},
        {"5 press hyperKey", "unknown key or control 'hyperKey'"},
        {"5 press <Gamepad>/buttonFoo", "unknown key or control '<Gamepad>/buttonFoo'"},
        {"5 release space extra", "expected 'release"},
        {"5 value <Gamepad>/leftTrigger lots", "'lots' is not a finite number"},
        {"5 value <Gamepad>/leftTrigger nan", "'nan' is not a finite number"},
        {"5 value <Gamepad>/leftTrigger -inf", "'-inf' is not a finite number"},
        {"5 value <Gamepad>/leftTrigger 1e39", "'1e39' is not a finite number"},
        {"5 stick NaN 0", "two finite numbers"},
        {"5 stick <Gamepad>/rightStick 0 infinity", "two finite numbers"},
        {"5 touch move 1 inf 3", "two finite numbers"},
        {"5 pointer 1 nan", "finite numbers"},
        {"5 stick 1", "expected 'stick [<control path>] <x> <y>'"},
        {"5 stick <Gamepad>/buttonSouth 1 0", "is not a stick"},
        {"5 stick one 0", "two finite numbers"},
        {"5 touch poke 1 2 3", "unknown touch phase 'poke'"},
        {"5 touch down a 2 3", "'a' is not a touch id"},
        {"5 touch down 1 2", "position as two finite numbers"},
        {"5 pointer 1", "expected 'pointer <x> <y>'"},
        {"5 disconnect zero", "not a pad number"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto events = engine::ScriptedInput::parse(c.text, "bad.txt", error);
        EXPECT_FALSE(events.has_value()) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " -> " << error;
        // rfind with position 0 can match only at the very start, so this is a prefix test; any
        // other outcome is npos.
        EXPECT_EQ(error.rfind("bad.txt line ", 0), 0u) << error;
    }
}

TEST_F(InputScriptTest, MalformedScriptQueuesNothingAndLogs) {
    engine::LogCapture log;
    std::string error;
    EXPECT_FALSE(script.loadText("1 press space\n2 press nothing", "s.txt", &error));
    EXPECT_EQ(script.pending(), 0u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "s.txt line 2"));
    EXPECT_EQ(error.rfind("s.txt line 2: unknown key or control 'nothing'", 0), 0u) << error;
    // An unreadable file fails the same way as a bad line, with false, a log entry and the error
    // text.
    EXPECT_FALSE(script.loadFile("/nonexistent/input.txt", &error));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "cannot read"));
    EXPECT_NE(error.find("cannot read '/nonexistent/input.txt'"), std::string::npos) << error;
}

// A script in reverse frame order queues in frame order; events of one frame keep the script's order,
// after those already queued for it.
TEST_F(InputScriptTest, ScriptOutOfOrderQueuesByFrame) {
    script.press(2, "x"); // queued before the script: first of frame 2
    ASSERT_TRUE(script.loadText("4 press a\n3 press b\n2 release x\n3 release b\n1 press c\n2 press d\n"));
    // One press queued by hand plus six lines of text.
    EXPECT_EQ(script.pending(), 7u);
    std::vector<std::string> seen;
    for (int f = 1; f <= 4; ++f) {
        app.frame();
        std::string s;
        // Keys are tested in a fixed order, so the string tells which keys are held and not the
        // order in which they were pressed.
        for (const char* key : {"a", "b", "c", "d", "x"})
            if (input.keyboard().held(key)) s += key;
        seen.push_back(s);
    }
    // Frame 2: x pressed then released; frame 3: b pressed then released.
    EXPECT_EQ(seen, (std::vector<std::string>{"c", "cd", "cd", "acd"}));
}

TEST_F(InputScriptTest, LoadsFromAFileAndKeepsSameFrameOrder) {
    auto file = std::filesystem::temp_directory_path() / "platformer_input_script_test.txt";
    {
        std::ofstream out(file);
        // A carriage return left on a line would become part of the key name and make the load
        // fail. If sorting swapped the two frame 3 events, space would end up released.
        out << "3 release space\r\n2 press space\r\n3 press space\r\n"; // out of order; CRLF lines
    }
    ASSERT_TRUE(script.loadFile(file));
    // Loading has already queued the events, so the file is not needed while the frames run.
    std::filesystem::remove(file);
    app.frames(3);
    EXPECT_TRUE(input.keyboard().held("space")); // frame 3: release then press, in file order
}

// A run of several scenes in one script: each `scene` part counts from the frame its scene starts in, and
// waits for it in order, so a later scene's lines are not played by an earlier load of it.
TEST_F(InputScriptTest, SceneSectionsCountFromTheirSceneStart) {
    // Builds a one-object scene for whatever name is asked for, so load() works without scene
    // files.
    app.world().setSceneSource([](engine::World& w, const std::string& name) {
        w.createStaged(name + "Root");
        return true;
    });
    ASSERT_TRUE(script.loadText("2 press a\n"
                                "scene Two\n"
                                "1 press b\n"
                                "3 release b\n"
                                "scene One\n"
                                "2 press c\n",
                                "run.txt"));
    // Events inside waiting parts count as pending: one before the first `scene` line, two for Two
    // and one for One. Only the two `scene` parts count as waiting sections.
    EXPECT_EQ(script.pending(), 4u);
    EXPECT_EQ(script.waitingSections(), 2u);
    std::vector<std::string> seen;
    // The load is requested before the frame runs and the scene starts at that frame's end, so the
    // following frame is frame 1 of its part.
    auto frame = [&](std::optional<std::string> loadAtEnd = std::nullopt) {
        if (loadAtEnd) app.world().load(*loadAtEnd);
        app.frame();
        std::string s;
        for (const char* key : {"a", "b", "c"})
            if (input.keyboard().held(key)) s += key;
        seen.push_back(s);
    };
    frame("One"); // 1: One starts at its end, before Two: the One part still waits behind Two's
    frame();      // 2: a
    frame("Two"); // 3: Two starts; its frame 1 is frame 4
    frame();      // 4: b
    frame();      // 5
    frame("One"); // 6: b released; One starts again, now counted: its frame 2 is frame 8
    frame();      // 7
    frame();      // 8: c
    // If One's part had counted from its first load at the end of frame 1, c would already show in
    // frame 3.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "a", "a", "ab", "ab", "a", "a", "ac"}));
    EXPECT_EQ(script.pending(), 0u);
    EXPECT_EQ(script.waitingSections(), 0u);
}

TEST_F(InputScriptTest, IncludesReadScriptsOfTheSameFolderOnly) {
    const auto folder = std::filesystem::temp_directory_path() / "platformer_input_include_test";
    std::filesystem::create_directories(folder / "sub");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // loadFile reads it.
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; };
    write("main.input", "1 press a\nscene Two\ninclude part.input\n");
    write("part.input", "2 press b # counted from Two's start, as in the including script\n");
    write("self.input", "1 press a\ninclude self.input\n");
    write("sub/other.input", "1 press c\n");
    write("up.input", "include ../x.input\n");
    write("folder.input", "include sub/other.input\n");
    write("hidden.input", "include .secret\n");
    write("missing.input", "include none.input\n");

    ASSERT_TRUE(script.loadFile(folder / "main.input"));
    // One event from main.input and one from part.input; the include stands below `scene Two`, so
    // its line joins that waiting part.
    EXPECT_EQ(script.pending(), 2u);
    EXPECT_EQ(script.waitingSections(), 1u);
    // Reports the start directly instead of loading a scene. Frame 2 of a scene started in frame 5
    // is frame 7, so b is up after six frames and down after the seventh.
    script.sceneStarted("Two", 5);
    app.frames(6);
    EXPECT_FALSE(input.keyboard().held("b"));
    app.frame();
    EXPECT_TRUE(input.keyboard().held("b"));

    struct Case {
        const char* file;
        const char* mentions;
    };
    // A file that includes itself is stopped by the depth limit. Names with a folder part or a
    // leading dot are refused as names, before the question of reading them comes up, while
    // none.input is a valid name that fails on reading.
    const Case cases[] = {
        {"self.input", "nest deeper than 8"},
        {"up.input", "'../x.input' is not a file name of the script's folder"},
        {"folder.input", "'sub/other.input' is not a file name"},
        {"hidden.input", "'.secret' is not a file name"},
        {"missing.input", "cannot read"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // A new script for each case, so the pending count below belongs to this file alone.
        engine::ScriptedInput fresh;
        std::string error;
        EXPECT_FALSE(fresh.loadFile(folder / c.file, &error)) << c.file;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.file << " -> " << error;
        EXPECT_EQ(error.rfind(std::string(c.file) + " line ", 0), 0u) << error;
        EXPECT_EQ(fresh.pending(), 0u);
    }
    std::filesystem::remove_all(folder);

    std::string error;
    // Text handed over directly has no folder in which an include could be looked up.
    EXPECT_FALSE(engine::ScriptedInput::parse("include part.input", "text", error));
    EXPECT_NE(error.find("an include needs a script read from a file"), std::string::npos) << error;
    EXPECT_FALSE(engine::ScriptedInput::parse("scene", "text", error));
    EXPECT_NE(error.find("expected 'scene <name>'"), std::string::npos) << error;
}

} // namespace
} // namespace enginetest
