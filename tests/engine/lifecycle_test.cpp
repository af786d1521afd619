/*
 * Pins down when objects and components wake, run, switch off and disappear, and what references
 * and searches report meanwhile. Traced components note their hooks in a shared trace, and
 * traceOf(label) picks out the entries of one label. Tests build objects directly in the world,
 * step app.frame() and compare the trace, counters or captured log. Destruction takes effect only
 * at the end of a frame, so several tests look once before and once after stepping.
 */
#include <gtest/gtest.h>

#include "tests/engine/trace_kit.hpp"

using namespace enginetest;
using engine::Application;
using engine::Object;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // The trace is reached through a free function and is not part of the fixture, so it is
        // emptied here to keep one test's entries out of the next.
        registerTraced();
        trace().clear();
    }
    Application app;
    // Bound to the application above, so it must stay declared after `app`: members are
    // initialised in declaration order.
    engine::World& world = app.world();
};

// Routines and calls note themselves into the trace too.
class Scripted : public Traced {
public:
    static void describe(engine::TypeBuilder<Scripted>& t) { t.inherit<Traced>(); }
    bool destroyAtEnd = false;
    // Notes each stage at which it is resumed: at once when started, after the next frame's hooks,
    // and at the end of that frame.
    engine::Routine body() {
        note("routine start");
        co_await engine::nextFrame();
        note("routine");
        co_await engine::endOfFrame();
        note("endOfFrame");
        // The routine may destroy the object it runs on, because destroy() only marks it; the
        // object goes after this stage is over.
        if (destroyAtEnd) world().destroy(&object());
    }
};

TEST_F(Lifecycle, OneFrameRunsEveryHookInOrder) {
    registerDerived<Scripted>("Scripted");
    Object& o = world.createObject("Thing");
    auto& c = o.add<Scripted>();
    c.destroyAtEnd = true;
    c.startRoutine(c.body());
    c.callLater("Ping", 0);
    app.frame(0.04); // two physics steps
    // The first three entries come before app.frame(): add() wakes and enables at once, and
    // startRoutine() runs the body up to its first co_await. begin waits for the frame. The call
    // with zero delay comes after the frame hook and before the resumed routine, and the
    // destruction asked for in endOfFrame still happens in this frame.
    std::vector<std::string> want = {"wake",        "onEnable",  "routine start", "begin",   "physicsStep",
                                     "physicsStep", "frame",     "Ping",          "routine", "lateFrame",
                                     "endOfFrame",  "onDisable", "destroyed"};
    EXPECT_EQ(traceOf("c"), want);
}

TEST_F(Lifecycle, FrameDtIsTheFixedStepInsidePhysics) {
    struct Probe : engine::Component {
        // The -1 start values cannot be taken for a real time step, so a hook that never ran would
        // fail the checks.
        double inStep = -1, inFrame = -1;
        void physicsStep() override { inStep = world().clock().frameDt(); }
        void frame() override { inFrame = world().clock().frameDt(); }
    };
    auto& p = world.createObject("p").add<Probe>();
    // A thirtieth of a second, about 0.033, holds one physics step of 0.02. Inside that step the
    // clock reports 0.02, and in frame() the full length.
    app.frame(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(p.inStep, 0.02);
    EXPECT_DOUBLE_EQ(p.inFrame, 1.0 / 30.0);
}

TEST_F(Lifecycle, InstantiateNamesTheCloneAndBeginSeesFieldsWrittenAfter) {
    Object& tmpl = world.createObject("Arrow");
    // Switched off before the component is added and on again afterwards, so the template wakes in
    // one known place.
    tmpl.setOwnActive(false);
    tmpl.add<Traced>().label = "tmpl";
    trace().clear();

    tmpl.setOwnActive(true);
    // Drops the template's own wake entries. The copy carries the same label, so what
    // traceOf("tmpl") finds below comes from the copy.
    trace().clear();
    Object& copy = world.instantiate(tmpl, engine::Vec3{3, 4, 0});
    auto* c = copy.get<Traced>();
    EXPECT_EQ(copy.name(), "Arrow(Clone)");
    EXPECT_EQ(copy.position(), (engine::Vec3{3, 4, 0}));
    EXPECT_EQ(traceOf("tmpl"), (std::vector<std::string>{"wake", "onEnable"})); // the copy's, inside the call
    // begin runs in the copy's first frame and not inside instantiate(), so a caller can still set
    // fields after the call and begin will see them.
    c->field = 42;
    app.frame();
    EXPECT_EQ(c->seenInBegin, 42);
}

TEST_F(Lifecycle, InactiveTemplateGivesAnInactiveCopyThatWakesWhenActivated) {
    Object& tmpl = world.createObject("Bomb");
    tmpl.add<Traced>().label = "b";
    tmpl.setOwnActive(false);
    trace().clear();
    Object& copy = world.instantiate(tmpl);
    EXPECT_FALSE(copy.activeInTree());
    EXPECT_TRUE(trace().empty());
    // The template woke when its component was added, but the copy has its own life: its first
    // activation gives wake and then onEnable.
    copy.setOwnActive(true);
    EXPECT_EQ(traceOf("b"), (std::vector<std::string>{"wake", "onEnable"}));
}

TEST_F(Lifecycle, InstantiateRemapsReferencesIntoTheCopiedSubtree) {
    struct Holder : engine::Component {
        engine::Ref<engine::Object> child;
        engine::Ref<Traced> traced;
        engine::Ref<engine::Object> outside;
        static void describe(engine::TypeBuilder<Holder>& t) {
            t.field("child", &Holder::child);
            t.field("traced", &Holder::traced);
            t.field("outside", &Holder::outside);
        }
    };
    engine::registerComponent<Holder>("TestHolder");
    Object& other = world.createObject("Other");
    Object& root = world.createObject("Root");
    Object& kid = world.createObject("Kid", &root);
    auto& h = root.add<Holder>();
    h.child = &kid;
    h.traced = &kid.add<Traced>();
    // Other lies outside the copied subtree, so the copy must go on pointing at it, while `child`
    // and `traced` must move to the copy's own Kid.
    h.outside = &other;

    Object& copy = world.instantiate(root);
    auto* hc = copy.get<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->child.get(), copy.child(0));
    EXPECT_EQ(hc->traced.get(), copy.child(0)->get<Traced>());
    EXPECT_EQ(hc->outside.get(), &other);
}

TEST_F(Lifecycle, DestroyIsDeferredAndRefsTestFalseAfterwards) {
    struct Reader : engine::Component {
        engine::Ref<engine::Object> target;
        int reads = 0;
        void frame() override {
            ++reads;
            (void)target->name(); // throws once the target is gone
        }
    };
    Object& victim = world.createObject("Victim");
    Object& r = world.createObject("Reader");
    auto& reader = r.add<Reader>();
    reader.target = &victim;
    // Counts its frames to show that the exception thrown by Reader in the third frame does not
    // stop the other components.
    auto& bystander = world.createObject("Bystander").add<Traced>();
    bystander.label = "by";
    app.frame();

    engine::LogCapture logs;
    world.destroy(&victim);
    EXPECT_TRUE(reader.target); // until the end of the frame
    // Searches leave out a doomed object at once, although references to it still hold.
    EXPECT_FALSE(world.findByName("Victim"));
    // Reader still reads the name in this frame without an error, since the frame hooks run before
    // the victim is removed.
    app.frame();
    EXPECT_FALSE(reader.target);
    EXPECT_EQ(logs.count(engine::LogLevel::Error), 0);
    // Now the reference is empty, and the read throws. The exception is caught and logged with the
    // component type, the hook and the object name.
    app.frame();
    EXPECT_TRUE(logs.contains(engine::LogLevel::Error, "Reader.frame on 'Reader': missing reference"));
    EXPECT_EQ(bystander.frames, 3);
}

TEST_F(Lifecycle, AHookThatThrowsIsLoggedAndTheOthersGoOn) {
    auto& a = world.createObject("A").add<Traced>();
    a.throwInFrame = true;
    auto& b = world.createObject("B").add<Traced>();
    engine::LogCapture logs;
    app.frames(2);
    // One error per frame: a component that throws is not switched off but called again, as its
    // count of 2 shows.
    EXPECT_EQ(logs.count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(logs.contains("Traced.frame on 'A': boom"));
    EXPECT_EQ(a.frames, 2);
    EXPECT_EQ(b.frames, 2);
}

TEST_F(Lifecycle, DestroyingNoneOrTwiceDestroysOnce) {
    Object& o = world.createObject("O");
    o.add<Traced>().label = "o";
    // destroy() also takes components, so the cast states which overload a null pointer is meant
    // for.
    world.destroy(static_cast<Object*>(nullptr));
    world.destroy(&o);
    // The object is already marked, so the second call must not run its hooks again.
    world.destroy(&o);
    app.frame();
    auto t = traceOf("o");
    EXPECT_EQ(std::count(t.begin(), t.end(), "onDisable"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "destroyed"), 1);
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
    Object& o = world.createObject("O");
    auto& t = o.add<Traced>();
    engine::Ref<Traced> ref(&t);
    world.destroy(&t);
    app.frame();
    // `t` refers to a destroyed component from here on, so the checks go through the reference and
    // the object.
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.get<Traced>(), nullptr);
}

TEST_F(Lifecycle, DeactivationCoversTheSubtreeAndReactivationDoesNotBeginAgain) {
    Object& parent = world.createObject("P");
    Object& kid = world.createObject("K", &parent);
    kid.add<Traced>().label = "k";
    app.frame();
    trace().clear();
    parent.setOwnActive(false);
    EXPECT_FALSE(kid.activeInTree());
    // The parent's switch changes only activeInTree(); the child keeps its own flag, which is why
    // it comes back with the parent.
    EXPECT_TRUE(kid.ownActive());
    // A frame while switched off, which must leave nothing in the trace.
    app.frame();
    parent.setOwnActive(true);
    app.frame();
    // Neither wake nor begin appears again, only onEnable followed by the hooks of one frame.
    EXPECT_EQ(traceOf("k"), (std::vector<std::string>{"onDisable", "onEnable", "physicsStep", "frame", "lateFrame"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoFrameButKeepsItsObjectActive) {
    auto& t = world.createObject("O").add<Traced>();
    app.frame();
    t.setEnabled(false);
    app.frames(3);
    // The one frame before disabling; the three that follow add nothing.
    EXPECT_EQ(t.frames, 1);
    t.setEnabled(true);
    app.frame();
    EXPECT_EQ(t.frames, 2);
}

TEST_F(Lifecycle, FindsFollowCreationOrderAndSkipInactiveAndPending) {
    Object& kept = world.createObject("Kept");
    kept.add<Traced>().label = "kept";
    world.keepAcrossScenes(kept);
    Object& inactive = world.createObject("Inactive");
    inactive.add<Traced>().label = "inactive";
    inactive.setOwnActive(false);
    Object& pending = world.createObject("Pending");
    pending.add<Traced>().label = "pending";
    Object& later = world.createObject("Later");
    later.add<Traced>().label = "later";

    // Keeping an object across scenes does not move it: it was created first and is still found
    // first.
    EXPECT_EQ(world.findFirst<Traced>()->label, "kept");
    auto all = world.findAll<Traced>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->label, "pending");
    // Passing true adds the inactive object to the three active ones.
    EXPECT_EQ(world.findAll<Traced>(true).size(), 4u);

    world.destroy(&pending);
    all = world.findAll<Traced>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->label, "later");
    // countAll() takes in inactive objects and those marked for destruction: Kept, Inactive,
    // Pending and Later make 4, and 3 once the frame has removed Pending.
    EXPECT_EQ(world.countAll<Traced>(), 4); // pending still counted until it goes
    app.frame();
    EXPECT_EQ(world.countAll<Traced>(), 3);
}

TEST_F(Lifecycle, FindByBaseTypeListsDerivedClasses) {
    world.createObject("a").add<Traced>().label = "a";
    world.createObject("b").add<Scripted>().label = "b";
    EXPECT_EQ(world.findAll<Traced>().size(), 2u);
    EXPECT_EQ(world.findAll<Scripted>().size(), 1u);
    // Added after the first searches, so a result remembered from them would come out one short.
    world.createObject("c").add<Scripted>().label = "c";
    EXPECT_EQ(world.findAll<Traced>().size(), 3u);
    EXPECT_EQ(world.findAll<Scripted>().back()->label, "c");
}

TEST_F(Lifecycle, FindByNameAndTagSeeOnlyActiveObjects) {
    Object& a = world.createObject("Door");
    a.setTag("ExitDoor");
    Object& b = world.createObject("Door");
    b.setTag("ExitDoor");
    // The older Door would otherwise be found first; once inactive it is passed over by name and
    // by tag.
    a.setOwnActive(false);
    EXPECT_EQ(world.findByName("Door"), &b);
    EXPECT_EQ(world.findAllByTag("ExitDoor").size(), 1u);
    engine::LogCapture logs;
    b.setTag("NoSuchTag");
    // An unknown tag is refused with one logged error, and the old tag stays.
    EXPECT_EQ(b.tag(), "ExitDoor");
    EXPECT_EQ(logs.count(engine::LogLevel::Error), 1);
}

TEST_F(Lifecycle, ComponentsFoundOnRelatives) {
    Object& root = world.createObject("Root");
    Object& mid = world.createObject("Mid", &root);
    Object& leaf = world.createObject("Leaf", &mid);
    auto& t = leaf.add<Traced>();
    auto& s = root.add<Scripted>();
    // Scripted derives from Traced, so the search ends at the root's own component before it
    // reaches the leaf.
    EXPECT_EQ(root.findInChildren<Traced>(), &s); // self first
    EXPECT_EQ(mid.findInChildren<Traced>(), &t);
    EXPECT_EQ(leaf.findInParents<Scripted>(), &s);
    mid.setOwnActive(false);
    // With Mid switched off the leaf is inactive too, so it is found only when inactive objects
    // are asked for.
    EXPECT_EQ(mid.findInChildren<Traced>(), nullptr);
    EXPECT_EQ(mid.findInChildren<Traced>(true), &t);
}

TEST_F(Lifecycle, TransformsFollowTheirParent) {
    Object& parent = world.createObject("P");
    parent.setPosition({10, 0, 0});
    Object& kid = world.createObject("K");
    kid.setPosition({11, 0, 0});
    kid.attachTo(&parent);
    // Attaching keeps the world position: 11 under a parent at 10 leaves a local offset of 1.
    EXPECT_EQ(kid.localPosition(), (engine::Vec3{1, 0, 0}));
    parent.setLocalScale({-1, 1, 1});
    // The mirrored scale turns the offset of 1 into -1, and 10 - 1 gives 9.
    EXPECT_EQ(kid.position(), (engine::Vec3{9, 0, 0}));
    parent.setLocalScale({1, 1, 1});
    parent.setEulerZ(90);
    // A quarter turn carries the local offset (1, 0) to (0, 1), which added to (10, 0) gives (10,
    // 1).
    EXPECT_EQ(kid.position(), (engine::Vec3{10, 1, 0}));
    EXPECT_NEAR(kid.eulerZ(), 90, 1e-4);
    kid.detach();
    // Detaching keeps the world position as well, with the parent's rotation worked in.
    EXPECT_EQ(kid.position(), (engine::Vec3{10, 1, 0}));
    EXPECT_EQ(parent.numChildren(), 0);
}

} // namespace
