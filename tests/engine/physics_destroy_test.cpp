/*
 * Checks when physics lets go of destroyed things and when the matching end callbacks arrive.
 * Helper components request a destroy from a chosen hook or record what an end callback can see,
 * and the tests read those records after running frames. A requested destroy takes effect in the
 * frame's destroy phase, after its steps, while a contact end waits for a later step to dispatch
 * it. A time scale of zero separates the two: frames and destroys go on, but no step runs.
 */
#include <gtest/gtest.h>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/anim/state_hook.hpp"
#include "engine/physics/hinge.hpp"
#include "physics_kit.hpp"
#include "tests/engine/trace_kit.hpp"

using namespace engine;
using physicstest::ContactLog;

namespace {

// Notes each end with what the other side showed, the frame time and whether a step was running.
class EndProbe : public Component {
public:
    struct End {
        std::string name, tag;
        bool otherTrigger = false;
        bool hasOtherBody = false;
        double frameDt = -1;
        uint64_t step = 0;
    };
    std::vector<End> ends;
    int begins = 0;

    void triggerBegin(Collider&) override { ++begins; }
    void collisionBegin(const Collision&) override { ++begins; }
    void triggerEnd(Collider& other) override { note(other.object(), other.isTrigger(), other.body() != nullptr); }
    void collisionEnd(const Collision& c) override {
        note(*c.otherObject, c.other->isTrigger(), c.otherBody != nullptr);
    }

private:
    // Copies name, tag and clock values during the callback, so a test can still check them once
    // the other object is gone.
    void note(const Object& o, bool trigger, bool body) {
        ends.push_back({o.name(), o.tag(), trigger, body, world().clock().frameDt(), world().clock().stepCount()});
    }
};

// A frame is 1/60 s and a step 0.02 s, so six frames (0.1 s) hold five steps and some frame runs
// none. A test that waits for a step must therefore run more than one frame.
AppSettings sixtyFrames() {
    AppSettings s;
    s.frameDt = 1.0 / 60.0; // fewer steps than frames
    s.fixedStep = 0.02;
    return s;
}

// Requests a destroy from a hook: in the first step, or in frame() after this frame's steps.
class Destroyer : public Component {
public:
    Object* target = nullptr;
    bool inStep = true;
    int steps = 0;
    float yAtRequest = 0, yAtNextStep = 0;
    Object* rayHitAtNextStep = nullptr;
    bool hingeHeldAtNextStep = false;
    Hinge* hinge = nullptr;

    // Asks for the destroy in the first step and looks at the target again in the second. Both
    // steps must fall in one frame, or the destroy phase would remove the target in between. From
    // the third step on the target is not touched.
    void physicsStep() override {
        if (!target || !inStep) return;
        if (++steps == 1) {
            yAtRequest = target->position().y;
            world().destroy(target);
        } else if (steps == 2) {
            yAtNextStep = target->position().y;
            Vec2 p = target->position().xy();
            rayHitAtNextStep = physics().rayFirst(p + Vec2{0, 5}, {0, -1}, 10).object;
            hingeHeldAtNextStep = hinge && hinge->connected();
        }
    }
    void frame() override {
        // Clears the pointer while asking, so later frames make no second request for an object
        // that is gone.
        if (target && !inStep) world().destroy(std::exchange(target, nullptr));
    }
};

} // namespace

TEST(PhysicsDestroy, ARequestedObjectStaysInThePhysicsUntilTheDestroyPhase) {
    AppSettings settings = physicstest::stepPerFrame();
    settings.frameDt = 0.04; // two steps in one frame
    Application app{settings};
    World& w = app.world();
    Object& crate = physicstest::bodyBox(w, "Crate", {0, 5}, {1, 1});
    Object& lamp = physicstest::bodyBox(w, "Lamp", {0, 3.5f}, {0.5f, 0.5f});
    auto& hinge = lamp.add<Hinge>();
    hinge.setPartner(crate.get<Body>());
    auto& d = w.createObject("Destroyer").add<Destroyer>();
    d.target = &crate;
    d.hinge = &hinge;
    // A Ref turns false once its object is destroyed, which the plain reference cannot show.
    Ref<Object> crateRef(&crate);
    app.frame();
    EXPECT_LT(d.yAtNextStep, d.yAtRequest); // still falling
    EXPECT_EQ(d.rayHitAtNextStep, &crate);  // still found by queries
    EXPECT_TRUE(d.hingeHeldAtNextStep);     // its joints still hold
    // Gone after the destroy phase.
    EXPECT_FALSE(crateRef);
    EXPECT_FALSE(hinge.connected());
    EXPECT_EQ(physics().rayFirst({0, 10}, {0, -1}, 20).object, &lamp);
}

TEST(PhysicsDestroy, EndsForADestroyedObjectComeAtTheNextDispatchAndShowWhatItWas) {
    struct Case {
        const char* name;
        bool paused;  // requested while time stands still
        bool trigger; // the ground is a trigger
    };
    for (const Case& c : {Case{"requested after the steps", false, false}, Case{"requested while paused", true, false},
                          Case{"trigger end", false, true}}) {
        SCOPED_TRACE(c.name);
        Application app{sixtyFrames()};
        World& w = app.world();
        // The ground's top and the box's bottom are both at 0.5, so the two touch from the start.
        Object& ground = physicstest::staticBox(w, "Ground", {0, 0}, {10, 1}, c.trigger);
        auto& probe = ground.add<EndProbe>();
        Object& box = physicstest::bodyBox(w, "Box", {0, 1}, {1, 1});
        // A trigger does not hold the box up; with gravity it would fall through and cause an end
        // of its own.
        if (c.trigger) box.get<Body>()->setGravityScale(0);
        box.setTag("Crate");
        auto& d = w.createObject("Destroyer").add<Destroyer>();
        app.frames(10);
        ASSERT_EQ(probe.begins, 1);
        if (c.paused) w.clock().setTimeScale(0);
        d.inStep = false;
        d.target = &box; // destroyed in frame(), after this frame's steps
        // Paused, the destroy happens in the first of 30 frames and the end must wait through the
        // rest. Unpaused, one frame is enough, because its steps are over by the time frame()
        // asks.
        app.frames(c.paused ? 30 : 1);
        EXPECT_TRUE(probe.ends.empty()); // nothing in the destroy phase, nothing while paused
        w.clock().setTimeScale(1);
        uint64_t stepsBefore = w.clock().stepCount();
        // Three frames are 0.05 s, which holds at least two steps, whereas a single frame might
        // hold none. The step check below demands that the end came in the first of them.
        app.frames(3);
        ASSERT_EQ(probe.ends.size(), 1u);
        const EndProbe::End& e = probe.ends[0];
        EXPECT_EQ(e.name, "Box");
        EXPECT_EQ(e.tag, "Crate");
        EXPECT_FALSE(e.otherTrigger);
        EXPECT_FALSE(e.hasOtherBody); // its body is gone
        // Inside the callback the clock gives the step's length, not the 1/60 s of the frame.
        EXPECT_DOUBLE_EQ(e.frameDt, 0.02);
        EXPECT_EQ(e.step, stepsBefore + 1);
    }
}

TEST(PhysicsDestroy, ARecipientThatIsGoneGetsNothing) {
    Application app{sixtyFrames()};
    World& w = app.world();
    Object& ground = physicstest::staticBox(w, "Ground", {0, 0}, {10, 1});
    Object& box = physicstest::bodyBox(w, "Box", {0, 1}, {1, 1});
    Ref<ContactLog> groundLog(&ground.add<ContactLog>());
    Ref<ContactLog> boxLog(&box.add<ContactLog>());
    app.frames(10);
    w.clock().setTimeScale(0);
    box.setOwnActive(false); // an end queued for the ground...
    w.destroy(&ground);      // ...which is destroyed before it is delivered
    app.frames(3);
    EXPECT_FALSE(groundLog);
    w.clock().setTimeScale(1);
    // Five frames are about 0.083 s, so at least four steps pass in which a leftover end could
    // still be delivered.
    app.frames(5);
    EXPECT_EQ(boxLog->count("ce"), 0);
}

// The collider goes but its object stays. The end still waits for a step, yet unlike the case of a
// whole destroyed object, the other side's body is still reported.
TEST(PhysicsDestroy, TheEndOfADestroyedColliderComponentWaitsForTheNextDispatch) {
    Application app{sixtyFrames()};
    World& w = app.world();
    Object& ground = physicstest::staticBox(w, "Ground", {0, 0}, {10, 1});
    auto& probe = ground.add<EndProbe>();
    Object& box = physicstest::bodyBox(w, "Box", {0, 1}, {1, 1});
    app.frames(10);
    w.clock().setTimeScale(0);
    w.destroy(box.get<BoxCollider>());
    app.frames(3);
    EXPECT_TRUE(probe.ends.empty());
    w.clock().setTimeScale(1);
    app.frames(3);
    ASSERT_EQ(probe.ends.size(), 1u);
    EXPECT_EQ(probe.ends[0].name, "Box");
    EXPECT_TRUE(probe.ends[0].hasOtherBody); // the box's body is still there
}

TEST(PhysicsDestroy, AKeptObjectInAnOldScenesTriggerGetsNoExitAtASwitch) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    w.setBuildList({"Boot", "Pond", "Road"});
    // Builds a scene from its name alone: one root object, which in Pond carries a 4 by 4 trigger
    // around the origin.
    w.setSceneSource([](World& sw, const std::string& name) {
        Object& root = sw.createStaged(name);
        if (name == "Pond") {
            auto& c = root.add<BoxCollider>();
            c.setSize({4, 4});
            c.setTrigger(true);
        }
        return true;
    });
    w.loadNow("Pond");
    // The hero starts inside the trigger, and without gravity it stays there until the scene
    // switch.
    Object& hero = physicstest::bodyBox(w, "Hero", {0, 0}, {1, 1});
    hero.get<Body>()->setGravityScale(0);
    auto& log = hero.add<ContactLog>();
    w.keepAcrossScenes(hero);
    app.frames(3);
    // Without this begin, the zero ends checked below would prove nothing.
    ASSERT_EQ(log.count("tb"), 1);
    w.load("Road");
    app.frames(5);
    EXPECT_EQ(w.activeScene().name, "Road");
    EXPECT_EQ(log.count("te"), 0);
    EXPECT_EQ(app.module<Physics>().touchingPairCount(), 0);
}

TEST(PhysicsDestroy, FrameDtInsideAContactCallbackIsTheFixedStep) {
    struct Probe : ContactLog {
        double dt = -1;
        void collisionBegin(const Collision& c) override {
            dt = world().clock().frameDt();
            ContactLog::collisionBegin(c);
        }
    };
    Application app{sixtyFrames()};
    World& w = app.world();
    physicstest::staticBox(w, "Ground", {0, 0}, {10, 1});
    auto& p = physicstest::bodyBox(w, "Box", {0, 1}, {1, 1}).add<Probe>();
    app.frames(5);
    ASSERT_EQ(p.count("cb"), 1);
    EXPECT_DOUBLE_EQ(p.dt, 0.02);
}

namespace {

// Notes its state's entry into the life-cycle trace.
class EnterNote : public StateHook {
public:
    // The "c." prefix files the entry under the same name as the box's component, so traceOf("c")
    // returns it among that component's own notes.
    void enter(StateContext&) override { enginetest::trace().push_back("c.state hook"); }
};

// The life-cycle trace with contact hooks.
class TracedBox : public enginetest::Traced {
public:
    static void describe(engine::TypeBuilder<TracedBox>& t) { t.inherit<enginetest::Traced>(); }
    bool destroyAtEnd = true;
    void collisionBegin(const Collision&) override { note("collisionBegin"); }
    void collisionStay(const Collision&) override { note("collisionStay"); }
    // Resumes in the routine phase and again at the end of the same frame, leaving a note each
    // time. The destroy it asks for last still takes effect in that frame, so onDisable and
    // destroyed close the trace.
    Routine body() {
        co_await nextFrame();
        note("routine");
        co_await endOfFrame();
        note("endOfFrame");
        if (destroyAtEnd) world().destroy(&object());
    }
};

} // namespace

TEST(PhysicsDestroy, OneTracedFrameRunsStepsWithContactsThenTheLaterPhasesInOrder) {
    enginetest::registerDerived<TracedBox>("TracedBox");
    registerStateHook<EnterNote>("EnterNote");
    AppSettings settings = physicstest::stepPerFrame();
    settings.frameDt = 0.04; // two steps
    Application app{settings};
    World& w = app.world();
    physicstest::staticBox(w, "Ground", {0, 0}, {10, 1});
    enginetest::trace().clear();
    Object& box = physicstest::bodyBox(w, "Box", {0, 1}, {1, 1}); // resting on the ground
    auto& c = box.add<TracedBox>();
    auto controller =
        AnimController::fromJson(R"({"layers": [{"states": [{"name": "Idle", "hooks": ["EnterNote"]}]}]})");
    ASSERT_TRUE(controller);
    box.add<StateAnimator>().setController(controller);
    c.startRoutine(c.body());
    // A delay of zero still waits for the frame: Ping runs after frame() and before the routine
    // resumes.
    c.callLater("Ping", 0);
    app.frame();
    // Start-up calls come first, then two steps, each followed by its contact callback: begin
    // after the first, stay after the second.
    std::vector<std::string> want = {"wake",        "onEnable",      "begin",      "physicsStep", "collisionBegin",
                                     "physicsStep", "collisionStay", "frame",      "Ping",        "routine",
                                     "state hook",  "lateFrame",     "endOfFrame", "onDisable",   "destroyed"};
    EXPECT_EQ(enginetest::traceOf("c"), want);
}
