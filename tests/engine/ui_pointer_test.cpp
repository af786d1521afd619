// Rectangle placement on the screen and pointer events by hit-testing.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/ui/canvas_alpha.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/toggle.hpp"
#include "ui_kit.hpp"

using namespace engine;
using uitest::Recorder;

namespace {

// Sets up an app with an 800 by 600 screen and follows the way from a rectangle to a click: where
// a placement lands in screen pixels, which object a point hits, and which listener then gets the
// events. Most tests call Ui directly, while the last one goes through Input as a device would.
// Recorders added by listen() write to one shared list, so the order of events across objects can
// be compared.
struct UiPointer : ::testing::Test {
    Application app{[] {
        AppSettings s;
        s.screenWidth = 800;
        s.screenHeight = 600;
        return s;
    }()};
    World& w = app.world();
    Ui& ui = app.module<Ui>();
    std::vector<std::string> events;

    Recorder& listen(Object& o) {
        auto& r = o.add<Recorder>();
        r.sink = &events;
        return r;
    }
};

TEST_F(UiPointer, PlacementGivesScreenPixelsFromTheBottomLeft) {
    Canvas& canvas = uitest::screenCanvas(w);
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, offset, size, pivot;
        float scale;
        Rect expected;
        Vec2 position;
    };
    // Size is added to the span between the anchors. In "stretched" the anchors span 800 pixels,
    // size -20 leaves 780, and the pivot at half width puts the rectangle from 10 to 790.
    const std::vector<Case> cases = {
        {"centre anchored",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {0.5f, 0.5f},
         1,
         {{350, 275}, {450, 325}},
         {400, 300}},
        {"top right corner", {1, 1}, {1, 1}, {-10, -10}, {20, 20}, {1, 1}, 1, {{770, 570}, {790, 590}}, {790, 590}},
        {"stretched", {0, 0}, {1, 0}, {0, 5}, {-20, 10}, {0.5f, 0}, 1, {{10, 5}, {790, 15}}, {400, 5}},
        {"canvas scale 2", {0, 0}, {0, 0}, {10, 10}, {30, 30}, {0, 0}, 2, {{20, 20}, {80, 80}}, {20, 20}},
    };
    for (const Case& c : cases) {
        // Scale multiplies offset and size alike: at scale 2 the offset 10 becomes 20 and the size
        // 30 becomes 60, so the rectangle runs from 20 to 80.
        canvas.scaleFactor = c.scale;
        Object& o = w.createObject(c.what, &canvas.object());
        auto& rp = o.add<RectPlacement>();
        rp.anchorMin = c.anchorMin;
        rp.anchorMax = c.anchorMax;
        rp.offset = c.offset;
        rp.size = c.size;
        rp.pivot = c.pivot;
        Rect r = rp.screenRect();
        EXPECT_EQ(r.min, c.expected.min) << c.what;
        EXPECT_EQ(r.max, c.expected.max) << c.what;
        // The position is that of the pivot, not of a corner: the centred case gives (400, 300)
        // while its rectangle starts at (350, 275).
        EXPECT_EQ(rp.screenPosition(), c.position) << c.what;
        // Setting a position must read back the same under each kind of anchor and scale, so the
        // conversion has to work both ways.
        rp.setScreenPosition({123, 45});
        EXPECT_EQ(rp.screenPosition(), (Vec2{123, 45})) << c.what;
    }
}

TEST_F(UiPointer, ChildRectanglesFollowTheirParent) {
    Canvas& canvas = uitest::screenCanvas(w);
    Object& panel = uitest::widget(w, canvas.object(), "Panel", 100, 100, 200, 100);
    Object& inner = w.createObject("Inner", &panel);
    auto& rp = inner.add<RectPlacement>();
    rp.anchorMin = {0, 0};
    rp.anchorMax = {1, 1};
    // With anchors on the parent's corners a negative size is a margin: the 200 wide panel leaves
    // 180, so 10 on either side, from 110 to 290.
    rp.size = {-20, -20};
    EXPECT_EQ(rp.screenRect().min, (Vec2{110, 110}));
    EXPECT_EQ(rp.screenRect().max, (Vec2{290, 190}));
}

// The higher sortOrder wins, then the canvas created later, then the later sibling, and a child
// wins over its parent.
TEST_F(UiPointer, HitTestingTakesTheTopmostCanvasAndTheLaterSibling) {
    Canvas& low = uitest::screenCanvas(w, "Low", 0);
    Canvas& high = uitest::screenCanvas(w, "High", 5);
    Canvas& lowLater = uitest::screenCanvas(w, "LowLater", 0);
    uitest::widget(w, low.object(), "OnLow", 0, 0, 100, 100);
    uitest::widget(w, lowLater.object(), "OnLowLater", 0, 0, 100, 100);
    uitest::widget(w, high.object(), "OnHighFirst", 200, 0, 100, 100);
    // Overlaps the first widget from x = 250 to 300, so x = 270 tests the sibling order and x =
    // 220 hits the first one alone.
    uitest::widget(w, high.object(), "OnHighSecond", 250, 0, 100, 100);
    Object& parent = uitest::widget(w, high.object(), "Parent", 400, 0, 100, 100);
    // Placed relative to its parent, so on screen it covers x from 400 to 450. The point (480, 80)
    // is outside it and falls to the parent.
    uitest::widget(w, parent, "Child", 0, 0, 50, 50);
    struct Case {
        Vec2 at;
        const char* expected; // nullptr: nothing
    };
    const std::vector<Case> cases = {
        {{50, 50}, "OnLowLater"}, {{220, 50}, "OnHighFirst"}, {{270, 50}, "OnHighSecond"},
        {{420, 20}, "Child"},     {{480, 80}, "Parent"},      {{700, 500}, nullptr},
    };
    for (const Case& c : cases) {
        Object* hit = ui.hitTest(c.at);
        EXPECT_EQ(hit ? hit->name() : std::string("nothing"), c.expected ? c.expected : "nothing");
    }
    lowLater.setEnabled(false);
    ASSERT_NE(ui.hitTest({50, 50}), nullptr);
    EXPECT_EQ(ui.hitTest({50, 50})->name(), "OnLow");
    high.sortOrder = -1;
    // Being switched off and on does not cost the canvas its place: at equal sortOrder it wins
    // over Low again.
    lowLater.setEnabled(true);
    EXPECT_EQ(ui.hitTest({50, 50})->name(), "OnLowLater");
}

TEST_F(UiPointer, ThingsThatAreNeverHit) {
    Canvas& canvas = uitest::screenCanvas(w);
    // Has no image and so cannot take the hit itself. With one, a spoiled child would give the
    // panel instead of nullptr.
    Object& panel = uitest::widget(w, canvas.object(), "Panel", 0, 0, 100, 100, false);
    Object& o = uitest::widget(w, panel, "W", 0, 0, 100, 100);
    struct Case {
        const char* what;
        // The cases share the same objects, so each mend must undo its spoil before the next case
        // runs. The alpha group is switched off, not removed, and must then no longer block the
        // hit.
        std::function<void()> spoil, mend;
    };
    const std::vector<Case> cases = {
        {"zero scale",
         [&] {
             o.setLocalScale({0, 1, 1});
         },
         [&] {
             o.setLocalScale({1, 1, 1});
         }},
        {"parent zero scale",
         [&] {
             panel.setLocalScale({1, 0, 1});
         },
         [&] {
             panel.setLocalScale({1, 1, 1});
         }},
        {"image disabled", [&] { o.get<ImageView>()->setEnabled(false); },
         [&] { o.get<ImageView>()->setEnabled(true); }},
        {"not a pointer target", [&] { o.get<ImageView>()->pointerTarget = false; },
         [&] { o.get<ImageView>()->pointerTarget = true; }},
        {"canvas disabled", [&] { canvas.setEnabled(false); }, [&] { canvas.setEnabled(true); }},
        {"group lets the pointer through", [&] { canvas.object().add<CanvasAlpha>().blocksPointer = false; },
         [&] { canvas.object().get<CanvasAlpha>()->setEnabled(false); }},
        {"inactive", [&] { o.setOwnActive(false); }, [&] { o.setOwnActive(true); }},
    };
    // Shows that the point hits at all, without which the nullptr checks below would prove
    // nothing.
    ASSERT_EQ(ui.hitTest({50, 50}), &o);
    for (const Case& c : cases) {
        c.spoil();
        EXPECT_EQ(ui.hitTest({50, 50}), nullptr) << c.what;
        c.mend();
        EXPECT_EQ(ui.hitTest({50, 50}), &o) << c.what << " mended";
    }
}

TEST_F(UiPointer, EventsGoToTheNearestAncestorListenerAndClickNeedsTheSameTarget) {
    Canvas& canvas = uitest::screenCanvas(w);
    Object& button = uitest::widget(w, canvas.object(), "Button", 0, 0, 100, 100);
    Object& label = uitest::widget(w, button, "Label", 0, 0, 50, 50);
    Object& other = uitest::widget(w, canvas.object(), "Other", 200, 0, 100, 100);
    // The label gets no recorder, so events over it climb to the button. In "down Button on Label"
    // the first name is the listener and the second the object hit.
    listen(button);
    listen(other);
    (void)label;
    // pointerDown() and pointerUp() take no position here and act where the pointer was last
    // moved.
    ui.pointerMove({20, 20});
    ui.pointerDown();
    ui.pointerUp();
    ui.pointerMove({70, 70}); // still the button: no exit or enter
    ui.pointerDown();
    ui.pointerMove({250, 50});
    ui.pointerUp(); // released elsewhere: up to the pressed one, no click
    EXPECT_EQ(events, (std::vector<std::string>{"enter Button", "down Button on Label", "up Button", "click Button",
                                                "down Button on Button", "exit Button", "enter Other", "up Button"}));
}

TEST_F(UiPointer, DisabledCanvasBlocksClicksWhileItsObjectsStayActive) {
    Canvas& canvas = uitest::screenCanvas(w);
    Toggle& t = uitest::widget(w, canvas.object(), "T", 0, 0, 100, 100).add<Toggle>();
    canvas.setEnabled(false);
    ui.click({50, 50});
    // The click must not reach the toggle. Had it done so, the second click would switch it back
    // off.
    EXPECT_FALSE(t.checked());
    EXPECT_TRUE(t.object().activeInTree());
    EXPECT_TRUE(t.live());
    canvas.setEnabled(true);
    ui.click({50, 50});
    EXPECT_TRUE(t.checked());
    EXPECT_EQ(ui.selected(), &t.object()) << "a press selects the widget";
}

TEST_F(UiPointer, TouchesArePointersOfTheirOwn) {
    Canvas& canvas = uitest::screenCanvas(w);
    Object& left = uitest::widget(w, canvas.object(), "Left", 0, 0, 100, 100);
    Object& right = uitest::widget(w, canvas.object(), "Right", 600, 0, 100, 100);
    listen(left);
    listen(right);
    // The last argument is the pointer's number. Each one keeps its own hovered object, so
    // pressing the right widget sends no exit to the left one.
    ui.pointerDown({50, 50}, 1);
    ui.pointerDown({650, 50}, 2);
    ui.pointerMove({300, 50}, 1);
    // A pointer that goes away while pressed sends an exit but neither an up nor a click.
    ui.pointerGone(2);
    EXPECT_EQ(events, (std::vector<std::string>{"enter Left", "down Left on Left", "enter Right", "down Right on Right",
                                                "exit Left", "exit Right"}));
    EXPECT_EQ(ui.hovered(1), nullptr);
}

TEST_F(UiPointer, DeviceTouchesAndTheMouseReachTheInterface) {
    Canvas& canvas = uitest::screenCanvas(w);
    Object& left = uitest::widget(w, canvas.object(), "Left", 0, 0, 100, 100);
    listen(left);
    auto& pressed = left.add<PointerEvents>();
    int downs = 0, ups = 0;
    pressed.onPointerDown().add([&] { ++downs; });
    pressed.onPointerUp().add([&] { ++ups; });
    Button& button = uitest::button(w, canvas.object(), "Button", 300, 0);
    int clicks = 0;
    button.clicked().add([&] { ++clicks; });

    Input& input = app.module<Input>();
    // No frame is run in this test: the handlers have been called by the time the input call
    // returns.
    input.fingerDown(7, {50, 50});
    EXPECT_EQ(downs, 1) << "a press acts before any release";
    EXPECT_EQ(ups, 0);
    input.fingerMove(7, {60, 60});
    input.fingerUp(7, {60, 60});
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(ui.hovered(1), nullptr) << "a lifted touch is gone";
    // The finger goes down and up inside the button, which spans x from 300 to 400 and y from 0 to
    // 40, so this alone is one click.
    input.fingerDown(8, {320, 20});
    input.fingerUp(8, {320, 20});
    // The button call carries no position, so the mouse has to be moved over the button first.
    input.pointerMove({320, 20});
    input.pointerButton(controls::PrimaryButton, true);
    input.pointerButton(controls::PrimaryButton, false);
    EXPECT_EQ(clicks, 2) << "a tap and a mouse click";
}

} // namespace
