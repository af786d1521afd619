// Buttons, toggles, sliders and their events; the selection and its navigation.
#include <gtest/gtest.h>

#include "engine/ui/canvas_alpha.hpp"
#include "engine/ui/selection_events.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_components.hpp"
#include "ui_kit.hpp"

using namespace engine;
using uitest::Recorder;

namespace {

// Drives widgets through a real Application and checks what they report, one behaviour per test.
// GoogleTest builds this fixture anew for every test, so each starts with its own world, Ui module
// and screen canvas. A test puts widgets under the canvas, attaches lambdas or a Recorder to their
// events, then acts on a widget directly or through the Ui's selection. The selection lives in the
// Ui and carries over from one call to the next, so within a test the order of select, move and
// submit matters.
struct UiWidgets : ::testing::Test {
    Application app;
    // Members are initialised in declaration order, so app has to stay first: w and ui are taken
    // from it, and canvas from w.
    World& w = app.world();
    Ui& ui = app.module<Ui>();
    Canvas& canvas = uitest::screenCanvas(w);
    // Runs once per test, so the registration has to tolerate repeated calls in one process.
    void SetUp() override { Recorder::ensureRegistered(); }
};

TEST_F(UiWidgets, ToggleSetByCodeFiresOnceAndNotAgainForTheSameValue) {
    Toggle& t = uitest::widget(w, canvas.object(), "T", 0, 0, 40, 40).add<Toggle>();
    std::vector<bool> seen;
    t.changed().add([&](bool on) { seen.push_back(on); });
    t.setChecked(true);
    t.setChecked(true);
    EXPECT_EQ(seen, std::vector<bool>{true});
    // The silent setter still changes the state; only the event is left out, so seen keeps its
    // single entry.
    t.setSilently(false);
    EXPECT_FALSE(t.checked());
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(UiWidgets, SliderFiresOnChangedClampedValueOnly) {
    Slider& s = uitest::widget(w, canvas.object(), "S", 0, 0, 200, 20).add<Slider>();
    std::vector<float> seen;
    s.changed().add([&](float v) { seen.push_back(v); });
    s.setValue(0.5f);
    s.setValue(0.5f);
    // The comparison with the old value comes after clamping: 7 is stored as 1 and fires, then 2
    // also becomes 1 and counts as no change, though the two arguments differ.
    s.setValue(7); // clamped to 1
    s.setValue(2); // still 1: no change
    s.setSilently(0.25f);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
}

TEST_F(UiWidgets, PressRespectsInteractiveAndLivenessButFireRunsDirectly) {
    Button& b = uitest::button(w, canvas.object(), "B", 0, 0);
    int clicks = 0;
    b.clicked().add([&] { ++clicks; });
    struct Case {
        const char* what;
        bool interactive, enabled, active, canvasOn, groupInteractive;
        // Clicks after press() alone; the direct fire() that follows adds one more in every row.
        int expected;
    };
    // Each row after the first turns off exactly one switch, so a failure points at the condition
    // that press() missed.
    const std::vector<Case> cases = {
        {"usable", true, true, true, true, true, 1},
        {"not interactive", false, true, true, true, true, 0},
        {"disabled", true, false, true, true, true, 0},
        {"inactive", true, true, false, true, true, 0},
        {"canvas disabled", true, true, true, false, true, 0},
        {"group not interactive", true, true, true, true, false, 0},
    };
    // The group sits on the canvas's object, not on the button's, so the last row checks a block
    // that comes from outside the button.
    auto& group = canvas.object().add<CanvasAlpha>();
    for (const Case& c : cases) {
        clicks = 0;
        // All five switches are written for every row, because the button, canvas and group are
        // shared and would otherwise keep the previous row's settings.
        b.interactive = c.interactive;
        b.setEnabled(c.enabled);
        b.object().setOwnActive(c.active);
        canvas.setEnabled(c.canvasOn);
        group.interactive = c.groupInteractive;
        b.press();
        EXPECT_EQ(clicks, c.expected) << c.what;
        b.clicked().fire();
        EXPECT_EQ(clicks, c.expected + 1) << c.what << " (fire)";
    }
}

TEST_F(UiWidgets, ClickBindingCallsTheMethodWithItsArgumentBeforeListeners) {
    Object& target = w.createObject("Target");
    auto& rec = target.add<Recorder>();
    Button& b = uitest::button(w, canvas.object(), "B", 0, 0);
    // Bindings name the method as text and store its argument; they run in the order they were
    // added, and the plain listener comes after both.
    b.clicked().bindings().add(rec, "Hit", 7);
    b.clicked().bindings().add(rec, "Note", std::string("menu"));
    b.clicked().add([&] { rec.log.push_back("listener"); });
    // The click arrives through the selection here: submit() acts on whatever object is selected,
    // so select() has to come first.
    ui.select(&b.object());
    ui.submit();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"Hit 7", "Note menu", "listener"}));
}

TEST_F(UiWidgets, ListenersOfOneOwnerAreReplacedRemovedAndDropWithTheOwner) {
    Button& b = uitest::button(w, canvas.object(), "B", 0, 0);
    Object& ownerObj = w.createObject("Owner");
    auto& owner = ownerObj.add<Recorder>();
    int a = 0, c = 0;
    b.clicked().add(owner, [&] { ++a; });
    b.clicked().add(owner, [&] { ++c; }); // replaces the first
    b.clicked().fire();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(c, 1);
    // A listener is identified by owner and name together, so this one stands beside the unnamed
    // one instead of replacing it.
    b.clicked().add(
        owner, [&] { ++a; }, "second");
    EXPECT_EQ(b.clicked().listenerCount(), 2u);
    b.clicked().remove(owner, "second");
    EXPECT_EQ(b.clicked().listenerCount(), 1u);
    w.destroy(&ownerObj);
    // The count is read only after a full frame, so the test does not promise that the listener is
    // gone as soon as destroy() returns.
    app.frame();
    EXPECT_EQ(b.clicked().listenerCount(), 0u);
    b.clicked().fire(); // no call into a destroyed owner
    EXPECT_EQ(c, 1);
}

TEST_F(UiWidgets, AThrowingListenerIsLoggedAndTheNextRuns) {
    Button& b = uitest::button(w, canvas.object(), "B", 0, 0);
    int after = 0;
    b.clicked().add(b, [] { throw std::runtime_error("bad click"); });
    b.clicked().add([&] { ++after; });
    // The capture has to exist before the press, since the error is logged during it.
    LogCapture logs;
    b.press();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(logs.contains(LogLevel::Error, "bad click"));
}

TEST_F(UiWidgets, SelectingTheSelectedObjectFiresNothing) {
    Object& a = uitest::widget(w, canvas.object(), "A", 0, 0, 10, 10);
    Object& b = uitest::widget(w, canvas.object(), "B", 0, 20, 10, 10);
    auto& ra = a.add<Recorder>();
    auto& rb = b.add<Recorder>();
    ui.select(&a);
    // Neither this repeat nor the second clearSelection() may add a log entry; A's deselect comes
    // from selecting B, and B's from the first clear.
    ui.select(&a);
    ui.select(&b);
    ui.clearSelection();
    ui.clearSelection();
    EXPECT_EQ(ra.log, (std::vector<std::string>{"select A", "deselect A"}));
    EXPECT_EQ(rb.log, (std::vector<std::string>{"select B", "deselect B"}));
    EXPECT_EQ(ui.selected(), nullptr);
}

TEST_F(UiWidgets, DeselectComesBeforeSelectAndReachesEveryListenerOnTheObject) {
    Object& a = uitest::widget(w, canvas.object(), "A", 0, 0, 10, 10);
    Object& b = uitest::widget(w, canvas.object(), "B", 0, 20, 10, 10);
    std::vector<std::string> order;
    // Both recorders write into one vector, because separate logs could not show the order of
    // events across two objects.
    a.add<Recorder>().sink = &order;
    b.add<Recorder>().sink = &order;
    auto& events = b.add<SelectionEvents>();
    events.onSelected().add([&] { order.push_back("bound select B"); });
    // Not expected to fire here; being bound, it would show up in order if selecting B raised the
    // wrong event.
    events.onDeselected().add([&] { order.push_back("bound deselect B"); });
    ui.select(&a);
    // Drops the entries from selecting A, so that only the switch from A to B is compared.
    order.clear();
    ui.select(&b);
    EXPECT_EQ(order, (std::vector<std::string>{"deselect A", "select B", "bound select B"}));
}

TEST_F(UiWidgets, ExplicitNavigationSkipsUnusableNeighboursInTheSameDirection) {
    Button& top = uitest::button(w, canvas.object(), "Top", 0, 200);
    Button& mid = uitest::button(w, canvas.object(), "Mid", 0, 100);
    Button& low = uitest::button(w, canvas.object(), "Low", 0, 0);
    for (Button* b : {&top, &mid, &low})
        b->navigationMode = NavigationMode::Explicit;
    top.navDown = &mid;
    mid.navDown = &low;
    low.navUp = &mid;
    mid.navUp = &top;
    struct Case {
        const char* what;
        // Makes neighbours unusable for one case; it runs after the reset in the loop, which would
        // otherwise undo it.
        std::function<void()> spoil;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"usable neighbour", [] {}, "Mid"},
        {"not interactive", [&] { mid.interactive = false; }, "Low"},
        {"inactive", [&] { mid.object().setOwnActive(false); }, "Low"},
        {"disabled", [&] { mid.setEnabled(false); }, "Low"},
        {"every one below unusable",
         [&] {
             // With Mid and Low both skipped, the walk ends at Low, which has no navDown, and the
             // selection stays on Top.
             mid.interactive = false;
             low.interactive = false;
         },
         "Top"},
    };
    for (const Case& c : cases) {
        // The three buttons are shared by all cases, so whatever the previous one spoiled is
        // restored first.
        for (Button* b : {&top, &mid, &low}) {
            b->interactive = true;
            b->setEnabled(true);
            b->object().setOwnActive(true);
        }
        c.spoil();
        ui.select(&top.object());
        ui.move(MoveDirection::Down);
        EXPECT_EQ(ui.selected()->name(), c.expected) << c.what;
    }
}

TEST_F(UiWidgets, NavigationNoneStaysAndALoopOfUnusableOnesEnds) {
    Button& a = uitest::button(w, canvas.object(), "A", 0, 0);
    Button& b = uitest::button(w, canvas.object(), "B", 200, 0);
    Button& c = uitest::button(w, canvas.object(), "C", 400, 0);
    // B lies to the right of A, so staying put shows that None ignores a neighbour that is there.
    a.navigationMode = NavigationMode::None;
    ui.select(&a.object());
    ui.move(MoveDirection::Right);
    EXPECT_EQ(ui.selected(), &a.object());
    a.navigationMode = b.navigationMode = c.navigationMode = NavigationMode::Explicit;
    a.navRight = &b;
    b.navRight = &c;
    // The walk goes A, B, C, B and never returns to A, so a check for being back at the start
    // alone would not end it.
    c.navRight = &b; // b and c point at each other
    b.interactive = c.interactive = false;
    ui.move(MoveDirection::Right);
    EXPECT_EQ(ui.selected(), &a.object());
}

TEST_F(UiWidgets, AutomaticNavigationTakesTheNearestByCentreAndWrapsWhenAsked) {
    // A row of three and one above the middle.
    Button& left = uitest::button(w, canvas.object(), "Left", 0, 0);
    Button& middle = uitest::button(w, canvas.object(), "Middle", 300, 0);
    Button& right = uitest::button(w, canvas.object(), "Right", 600, 0);
    Button& above = uitest::button(w, canvas.object(), "Above", 320, 200);
    (void)above;
    ui.select(&left.object());
    // Middle is 300 away; Above also lies to the right but is about 377 away (320 across, 200 up),
    // and Right is 600 away.
    ui.move(MoveDirection::Right);
    EXPECT_EQ(ui.selected(), &middle.object());
    ui.move(MoveDirection::Up);
    EXPECT_EQ(ui.selected()->name(), "Above");
    ui.select(&right.object());
    ui.move(MoveDirection::Right);
    EXPECT_EQ(ui.selected(), &right.object()) << "nothing further right, no wrap";
    // Wrapping is set on the button being left. Going right from 600 then picks Left at 0, not the
    // nearer Middle at 300.
    right.wrap = true;
    ui.move(MoveDirection::Right);
    EXPECT_EQ(ui.selected(), &left.object()) << "wraps to the farthest on the other side";
}

TEST_F(UiWidgets, SliderStepsOnSidewaysMovesWithoutNeighbour) {
    Slider& s = uitest::widget(w, canvas.object(), "S", 0, 0, 200, 20).add<Slider>();
    Button& below = uitest::button(w, canvas.object(), "Below", 0, -100);
    ui.select(&s.object());
    ui.move(MoveDirection::Right);
    ui.move(MoveDirection::Right);
    // Two moves to the right make 0.2, so each adds 0.1; the tolerance allows for float rounding
    // in the sum.
    EXPECT_NEAR(s.value(), 0.2f, 1e-6);
    // Down is across the slider's axis, so it moves the selection instead of the value.
    ui.move(MoveDirection::Down);
    EXPECT_EQ(ui.selected(), &below.object());
}

TEST_F(UiWidgets, SubmitFlipsAToggleAndCancelReachesTheSelected) {
    Toggle& t = uitest::widget(w, canvas.object(), "T", 0, 0, 40, 40).add<Toggle>();
    auto& rec = t.object().add<Recorder>();
    ui.select(&t.object());
    ui.submit();
    EXPECT_TRUE(t.checked());
    ui.cancel();
    // Only the last entry is compared, because selecting the toggle has already written to the
    // same log.
    EXPECT_EQ(rec.log.back(), "cancel T");
}

TEST_F(UiWidgets, WidgetClassesAreRegisteredWithTheirEventsAndMethods) {
    registerUiComponents();
    struct Case {
        const char* type;
        const char* field;
        const char* method;
    };
    const std::vector<Case> cases = {
        {"Button", "onClick", "Press"},         {"Toggle", "onChanged", "SetChecked"},
        {"Slider", "onChanged", "SetValue"},    {"SelectionEvents", "onSelected", nullptr},
        {"Button", "navUp", "Select"},          {"TextView", "text", "SetText"},
        {"WorldText", "sortingLayer", nullptr}, {"Timeline", "duration", "Play"},
    };
    for (const Case& c : cases) {
        const TypeInfo* info = TypeRegistry::instance().find(c.type);
        // An ASSERT, because info is dereferenced next; it ends the whole test, while a missing
        // field or method lets the remaining rows run.
        ASSERT_NE(info, nullptr) << c.type;
        EXPECT_NE(info->field(c.field), nullptr) << c.type << "." << c.field;
        if (c.method) {
            EXPECT_NE(info->method(c.method), nullptr) << c.type << "." << c.method;
        }
    }
}

} // namespace
