/*
 * Checks which begin, stay and end events reach which objects, and when. A ContactLog on an object
 * records them as short codes, "c" for collisions and "t" for triggers followed by b, s or e, with
 * the other object's name after a colon. One physics step runs per frame and its events are
 * delivered as a batch, so counts can be worked out from the number of frames. An end caused
 * between steps waits for the next batch, which is why the tests run a frame after each cause
 * before they count.
 */
#include <gtest/gtest.h>

#include <functional>

#include "physics_kit.hpp"

using namespace engine;
using physicstest::ContactLog;

namespace {

// The ground's top and the box's bottom are both at y = 0.5, so the pair touches from the first
// step. Members are initialised in the order written: app must stay first, and the objects before
// the references to their components.
struct Scene {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Object& ground = physicstest::staticBox(w, "Ground", {0, 0}, {10, 1});
    Object& box = physicstest::bodyBox(w, "Box", {0, 1}, {1, 1});
    ContactLog& groundLog = ground.add<ContactLog>();
    ContactLog& boxLog = box.add<ContactLog>();
    BoxCollider& boxCollider = *box.get<BoxCollider>();
    BoxCollider& groundCollider = *ground.get<BoxCollider>();
    Physics& physics = app.module<Physics>();
};

} // namespace

TEST(PhysicsContacts, RestingBoxBeginsOnceThenStaysEveryStepWithZeroVerticalVelocity) {
    Scene s;
    s.boxLog.setEnabled(false); // a disabled component of an active object still hears contacts
    s.app.frames(50);
    // 50 steps of unbroken contact make 1 begin and 49 stays; a second begin or any end would mean
    // the resting contact flickered.
    EXPECT_EQ(s.groundLog.count("cb"), 1);
    EXPECT_EQ(s.groundLog.count("cs"), 49);
    EXPECT_EQ(s.groundLog.count("ce"), 0);
    EXPECT_EQ(s.boxLog.count("cb"), 1);
    EXPECT_EQ(s.boxLog.count("cs"), 49);
    EXPECT_EQ(s.box.get<Body>()->velocity().y, 0.0f);
    ASSERT_FALSE(s.boxLog.collisions.empty());
    const Collision& c = s.boxLog.collisions.back();
    // The normal points from the other object toward the one being told, so the box, lying on top,
    // sees +1. otherBody is null because the ground has a collider but no Body.
    EXPECT_NEAR(c.normal.x, 0, 1e-4);
    EXPECT_NEAR(c.normal.y, 1, 1e-4);
    EXPECT_EQ(c.otherObject, &s.ground);
    EXPECT_EQ(c.otherBody, nullptr);
    EXPECT_GE(c.pointCount, 1);
    // The ground's view: normal from the box toward the ground.
    EXPECT_NEAR(s.groundLog.collisions.back().normal.y, -1, 1e-4);
}

TEST(PhysicsContacts, VelocityDeltaIsTakenBeforeTheImpactIsResolved) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    physicstest::staticBox(w, "Ground", {0, 0}, {10, 1});
    Object& box = physicstest::bodyBox(w, "Box", {0, 1.05f}, {1, 1});
    box.get<Body>()->setVelocity({0, -5});
    auto& log = box.add<ContactLog>();
    // Stops at the first begin, within 20 frames. The delta is the other side's velocity minus the
    // box's own, 0 - (-5) = 5; taken after the impact was resolved, it would be near 0.
    app.runUntil([&] { return log.count("cb") > 0; }, 20);
    ASSERT_EQ(log.count("cb"), 1);
    // Ground (still) minus the falling box: upward, about the impact speed.
    EXPECT_GT(log.collisions.front().velocityDelta.y, 4.5f);
}

// One way to end the contact, with the number of ends each side should hear. The box expects 0
// where it is destroyed or deactivated, as it is then no longer there to be told.
struct EndCase {
    const char* name;
    std::function<void(Scene&)> cause;
    int groundEnds;
    int boxEnds;
};

TEST(PhysicsContacts, EveryWayATouchingPairEndsGivesOneEndToEachSurvivingActiveSide) {
    const int quiet = 20;
    Project& project = Project::current();
    const std::vector<EndCase> cases = {
        {"body destroyed", [](Scene& s) { s.w.destroy(&s.box); }, 1, 0},
        {"object deactivated", [](Scene& s) { s.box.setOwnActive(false); }, 1, 0},
        {"collider disabled", [](Scene& s) { s.boxCollider.setEnabled(false); }, 1, 1},
        {"trigger flag flipped", [](Scene& s) { s.boxCollider.setTrigger(true); }, 1, 1},
        {"pair ignored", [](Scene& s) { s.physics.ignorePair(s.boxCollider, s.groundCollider); }, 1, 1},
        {"layer made non-colliding", [quiet](Scene& s) { s.box.setLayer(quiet); }, 1, 1},
        // The box's collider falls back to an implicit static body, and two of those never pair.
        {"Body component destroyed", [](Scene& s) { s.w.destroy(s.box.get<Body>()); }, 1, 1},
    };
    // Project::current() is shared beyond a single Scene, so this layer rule outlives each case
    // and is set back to true after the loop.
    project.setCollide(0, quiet, false);
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.app.frames(5);
        ASSERT_EQ(s.groundLog.count("cb"), 1);
        // Some causes free the box and its log with it. The Ref then reads as null and counts as 0
        // ends, where the plain reference s.boxLog would dangle.
        Ref<ContactLog> boxLog(&s.boxLog);
        c.cause(s);
        // Nothing is delivered outside a dispatch except just before a collider is freed.
        s.app.frames(3);
        // Three frames have passed since the cause: the first delivers the end, and the others
        // would expose a repeated one.
        EXPECT_EQ(s.groundLog.count("ce"), c.groundEnds);
        EXPECT_EQ(boxLog ? boxLog->count("ce") : 0, c.boxEnds);
    }
    project.setCollide(0, quiet, true);
}

TEST(PhysicsContacts, EndsCausedInsideACallbackComeAfterTheBatch) {
    Scene s;
    s.app.frames(3);
    bool done = false;
    s.groundLog.onEvent = [&](const std::string& e) {
        if (e == "cs:Box" && !done) {
            done = true;
            // Disabling the collider here ends the pair halfway through delivery, after the ground
            // has heard this stay and before the box has heard its own.
            s.boxCollider.setEnabled(false);
        }
    };
    s.app.frame();
    // In the same dispatch: the stay to the ground, then the box's stay is skipped, then the ends.
    const auto& g = s.groundLog.events;
    // Must stop the test when there are fewer than two events, because size() - 2 is unsigned and
    // would wrap round to a huge index.
    ASSERT_GE(g.size(), 2u);
    EXPECT_EQ(g[g.size() - 2], "cs:Box");
    EXPECT_EQ(g.back(), "ce:Box");
    EXPECT_EQ(s.boxLog.count("ce"), 1);
    EXPECT_EQ(s.boxLog.events.back(), "ce:Ground");
}

TEST(PhysicsContacts, ClearingAnIgnoreLetsTheContactBeginAtTheNextStep) {
    Scene s;
    s.app.frames(3);
    s.physics.ignorePair(s.boxCollider, s.groundCollider, true);
    // Without gravity and speed the box hangs at its resting height while the pair is ignored. It
    // is therefore still touching when the ignore is cleared, and the next step gives the second
    // begin.
    s.box.get<Body>()->setGravityScale(0);
    s.box.get<Body>()->setVelocity({});
    s.app.frames(2);
    EXPECT_EQ(s.groundLog.count("ce"), 1);
    s.physics.ignorePair(s.boxCollider, s.groundCollider, false);
    s.app.frame();
    EXPECT_EQ(s.groundLog.count("cb"), 2);
}

TEST(PhysicsContacts, CoinTouchedByTwoHeroCollidersInOneStepCountsOnce) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Object& hero = w.createObject("Hero");
    hero.add<Body>().setGravityScale(0);
    // The parts span x -0.5 to -0.1 and 0.1 to 0.5, both inside the coin's -0.5 to 0.5, so two
    // pairs begin in the same step, both belonging to the hero's one body.
    for (float x : {-0.3f, 0.3f}) {
        Object& part = w.createObject("Part", &hero);
        part.setLocalPosition({x, 0, 0});
        part.add<BoxCollider>().setSize({0.4f, 0.4f});
    }
    auto& heroLog = hero.add<ContactLog>();
    Object& coin = physicstest::staticBox(w, "Coin", {0, 0}, {1, 1}, true);
    int taken = 0;
    auto& coinLog = coin.add<ContactLog>();
    coinLog.onEvent = [&](const std::string& e) {
        if (e.rfind("tb:", 0) == 0) {
            ++taken;
            // Switching the coin off during the first begin must cancel the second one of the same
            // batch, for the hero's log as well as the coin's.
            coin.get<BoxCollider>()->setEnabled(false);
        }
    };
    app.frames(3);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(coinLog.count("tb"), 1);
    EXPECT_EQ(heroLog.count("tb"), 1);
}

// The feet collider has no body of its own or on the hero, so it belongs to the trolley's. The
// trolley's own box tops out at y = 0.25 and passes under the hazard, whose bottom is at 1; only
// the feet, reaching 1.25, can hit it. They do so after 1.5 units, about 25 steps at 3 × 0.02.
TEST(PhysicsContacts, ARiddenTrolleyIsTheOtherObjectAndHearsTheContactItself) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Object& trolley = physicstest::bodyBox(w, "Trolley", {0, 0}, {2, 0.5f});
    trolley.get<Body>()->setGravityScale(0);
    trolley.get<Body>()->setVelocity({3, 0});
    auto& trolleyLog = trolley.add<ContactLog>();
    Object& hero = w.createObject("Hero", &trolley);
    hero.setLocalPosition({0, 1, 0});
    auto& heroLog = hero.add<ContactLog>();
    Object& feet = w.createObject("Feet", &hero);
    feet.add<BoxCollider>().setSize({0.5f, 0.5f});
    auto& feetLog = feet.add<ContactLog>();
    Object& hazard = physicstest::staticBox(w, "Hazard", {2, 1.5f}, {0.5f, 1});
    auto& hazardLog = hazard.add<ContactLog>();

    ASSERT_TRUE(app.runUntil([&] { return hazardLog.count("cb") > 0; }, 100));
    ASSERT_FALSE(hazardLog.collisions.empty());
    const Collision& c = hazardLog.collisions.front();
    // The hazard is told of the object that owns the body, while c.other still names the collider
    // that really touched.
    EXPECT_EQ(c.otherObject, &trolley);
    EXPECT_EQ(c.otherBody, trolley.get<Body>());
    EXPECT_EQ(&c.other->object(), &feet);
    EXPECT_EQ(feetLog.count("cb"), 1);
    EXPECT_EQ(trolleyLog.count("cb"), 1);
    EXPECT_EQ(heroLog.count("cb"), 0); // between the collider and its body: not a recipient
}

TEST(PhysicsContacts, TriggersBetweenNonDynamicBodiesBegin) {
    struct Case {
        const char* name;
        BodyType moverType;
        bool moverTrigger;
        BodyType zoneType;
    };
    const std::vector<Case> cases = {
        {"kinematic platform moved into a static-body trigger", BodyType::Kinematic, false, BodyType::Static},
        {"trigger against trigger on kinematic bodies", BodyType::Kinematic, true, BodyType::Kinematic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application app{physicstest::stepPerFrame()};
        World& w = app.world();
        Object& mover = physicstest::bodyBox(w, "Mover", {-5, 0}, {1, 1}, c.moverType, c.moverTrigger);
        Object& zone = physicstest::bodyBox(w, "Zone", {0, 0}, {2, 2}, c.zoneType, true);
        auto& zoneLog = zone.add<ContactLog>();
        auto& moverLog = mover.add<ContactLog>();
        app.frames(2);
        EXPECT_EQ(zoneLog.count("tb"), 0);
        // A jump straight into the zone, with no path swept between: at 0.5 the mover covers x 0
        // to 1, inside the zone's -1 to 1. The next step must begin the pair although neither side
        // is dynamic.
        mover.setPosition({0.5f, 0, 0});
        app.frame();
        EXPECT_EQ(zoneLog.count("tb"), 1);
        EXPECT_EQ(moverLog.count("tb"), 1);
        app.frames(2);
        EXPECT_EQ(zoneLog.count("ts"), 2);
        mover.setPosition({-5, 0, 0});
        app.frame();
        EXPECT_EQ(zoneLog.count("te"), 1);
    }
}

TEST(PhysicsContacts, TwoCollidersWithoutBodiesNeverPair) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    // The two triggers overlap by 0.8 in x, so the empty log is due to neither having a Body and
    // not to distance.
    physicstest::staticBox(w, "A", {0, 0}, {1, 1}, true);
    Object& b = physicstest::staticBox(w, "B", {0.2f, 0}, {1, 1}, true);
    auto& log = b.add<ContactLog>();
    app.frames(3);
    EXPECT_TRUE(log.events.empty());
}

TEST(PhysicsContacts, SceneTeardownDiscardsPendingEnds) {
    Scene s;
    s.app.frames(3);
    s.boxCollider.setEnabled(false); // an end waits for the next dispatch
    s.app.world().destroyAll();
    // No frame runs after destroyAll(), so the pair and its waiting end must be dropped by the
    // teardown itself, not by a later step.
    EXPECT_EQ(s.app.module<Physics>().touchingPairCount(), 0);
}

// Which sides hear stays is kept between steps; a listener that comes or goes during a contact is heard
// (or no longer) from the next step, on the collider's own object and on its body's.
TEST(PhysicsContacts, StaysReachListenersAddedOrRemovedDuringAContact) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    physicstest::staticBox(w, "Ground", {0, 0}, {10, 1});
    Object& body = w.createObject("Body");
    body.setPosition({0, 1, 0});
    body.add<Body>();
    Object& foot = w.createObject("Foot", &body);
    foot.add<BoxCollider>().setSize({1, 1});
    app.frames(10); // resting, nobody listening

    auto& onFoot = foot.add<ContactLog>();
    app.frames(5);
    EXPECT_EQ(onFoot.count("cb"), 0) << "the contact began before it listened";
    // A late listener gets stays from the next step on but no begin made up for it: 5 frames, 5
    // stays.
    EXPECT_EQ(onFoot.count("cs"), 5);

    auto& onBody = body.add<ContactLog>();
    app.frames(5);
    EXPECT_EQ(onBody.count("cs"), 5) << "the body's object hears its colliders' contacts";
    EXPECT_EQ(onFoot.count("cs"), 10);

    // onFoot must not be read after this, as its log is freed during the following frames. The
    // body's log going from 5 to 10 shows that removing one listener does not silence the other.
    w.destroy(&onFoot);
    app.frames(5);
    EXPECT_EQ(onBody.count("cs"), 10);
}
