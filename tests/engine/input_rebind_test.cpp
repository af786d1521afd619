/*
 * These tests rebind an action interactively: an operation waits for a control to be pressed, then
 * writes that control's path as an override on one of the action's bindings. Presses are scripted
 * for coming frames, and the operation's state and callbacks are checked after each run. An
 * operation can end by completing, by being canceled or by being released, and it will not run at
 * all while its action is enabled.
 */
#include "engine/input/action_map.hpp"
#include "engine/input/rebind_operation.hpp"
#include "input_kit.hpp"

namespace enginetest {
namespace {

// Fixture with one button bound to a key and a gamepad button. The set is deliberately left
// disabled, since a rebind is refused on an enabled action.
class InputRebindTest : public InputTest {
protected:
    engine::InputSet set{"rebind"};
    engine::ActionMap& map = set.addMap("Play");
    engine::InputAction& jump = map.addAction("Jump", engine::ActionKind::Button);
    int done = 0, aborted = 0;

    void SetUp() override {
        engine::InputBinding b;
        b.path = "<Keyboard>/space";
        map.addBinding("Jump", b);
        b.path = "<Gamepad>/buttonSouth";
        map.addBinding("Jump", b);
    }
    // Starts an operation whose callbacks only count. The default index -1 leaves the choice of
    // binding to the device of the pressed control.
    std::shared_ptr<engine::RebindOperation> start(int index = -1) {
        auto op = input.startRebind(jump, index);
        op->onDone([this](engine::RebindOperation&) { ++done; }).onAbort([this](engine::RebindOperation&) {
            ++aborted;
        });
        return op;
    }
};

TEST_F(InputRebindTest, ExcludedPathIgnoredTheNextControlCompletes) {
    auto op = start();
    op->excludePath("<Gamepad>/start");
    script.press(next(), "<Gamepad>/start");
    app.frame();
    EXPECT_TRUE(op->running());
    EXPECT_EQ(done, 0);
    script.press(next(), "<Gamepad>/buttonEast");
    app.frame();
    EXPECT_TRUE(op->completed());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(op->selectedPath(), "<Gamepad>/buttonEast");
    EXPECT_EQ(op->boundIndex(), 1); // the first binding of that device kind
    EXPECT_EQ(jump.binding(1).effectivePath(), "<Gamepad>/buttonEast");
    EXPECT_EQ(jump.binding(0).effectivePath(), "<Keyboard>/space");
}

// The second operation starts inside the first one's callback, while buttonEast is still being
// handled. It must not take that same press, or a single press would complete both.
TEST_F(InputRebindTest, AnOperationStartedByACompletionWaitsForTheNextPress) {
    std::shared_ptr<engine::RebindOperation> second;
    auto first = input.startRebind(jump);
    first->onDone([&](engine::RebindOperation&) { second = input.startRebind(jump); });
    script.press(next(), "<Gamepad>/buttonEast");
    app.frame();
    ASSERT_TRUE(first->completed());
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->running()) << "the press that completed the first does not complete the second";
    script.press(next(), "<Gamepad>/buttonNorth");
    app.frame();
    EXPECT_TRUE(second->completed());
    EXPECT_EQ(second->selectedPath(), "<Gamepad>/buttonNorth");
}

TEST_F(InputRebindTest, ExcludedDevicesAreIgnored) {
    auto op = start();
    // Excluding a path also accepts a bare device name, which shuts out the whole mouse here. The
    // select button is excluded by itself, so the gamepad's other buttons still count.
    op->excludeDevice("Keyboard").excludePath("Mouse").excludePath("<Gamepad>/select");
    script.press(next(), "a");
    script.press(next() + 1, "<Mouse>/leftButton");
    script.press(next() + 2, "<Gamepad>/select");
    app.frames(3);
    EXPECT_TRUE(op->running());
    script.press(next(), "<Gamepad>/buttonSouth");
    app.frame();
    EXPECT_EQ(done, 1);
}

// An explicit index overrides the match by device, so the keyboard binding ends up with a gamepad
// path.
TEST_F(InputRebindTest, GivenIndexTakesTheControlWhateverItsDevice) {
    auto op = start(0);
    script.press(next(), "<Gamepad>/buttonNorth");
    app.frame();
    EXPECT_EQ(jump.binding(0).effectivePath(), "<Gamepad>/buttonNorth");
    // Enabling is possible only now that the operation has finished.
    set.enable();
    script.press(next(), "space");
    app.frame();
    EXPECT_FALSE(jump.held()); // space no longer counts
}

// cancel() calls the abort callback once, and repeating it does nothing. release() ends the
// operation with neither callback, and a later press no longer reaches it.
TEST_F(InputRebindTest, CancelAbortsReleaseIsSilent) {
    auto op = start();
    op->cancel();
    EXPECT_TRUE(op->canceled());
    EXPECT_EQ(aborted, 1);
    op->cancel();
    EXPECT_EQ(aborted, 1);
    auto second = start();
    second->release();
    EXPECT_TRUE(second->released());
    script.press(next(), "<Gamepad>/buttonSouth");
    app.frame();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(aborted, 1);
}

// A refused request still returns an operation object, so callers have to look at running() and
// not test for null.
TEST_F(InputRebindTest, EnabledActionIsRefused) {
    set.enable();
    engine::LogCapture log;
    auto op = start();
    EXPECT_FALSE(op->running());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "needs the action disabled"));
    script.press(next(), "<Gamepad>/buttonEast");
    app.frame();
    EXPECT_EQ(done, 0);
}

// The button went down before the operation began, so holding it through a further frame selects
// nothing. It has to be released and pressed anew, in two separate frames.
TEST_F(InputRebindTest, AHeldControlMustBePressedAgain) {
    script.press(next(), "<Gamepad>/buttonWest");
    app.frame();
    auto op = start();
    app.frame();
    EXPECT_TRUE(op->running());
    script.release(next(), "<Gamepad>/buttonWest");
    script.press(next() + 1, "<Gamepad>/buttonWest");
    app.frames(2);
    EXPECT_EQ(op->selectedPath(), "<Gamepad>/buttonWest");
}

} // namespace
} // namespace enginetest
