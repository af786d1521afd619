/*
 * Checks how a Body and its object's transform drive each other: transform writes and moveTo()
 * feed the simulation, and the step writes the resulting pose back. Each test builds its own
 * Application with one physics step per frame, and the expected distances rest on a step of 0.02
 * s, so a speed of 1 gives 0.02 per frame. Velocity, impulse and type changes are read back at
 * once, while motion, kinematic moves and the handover of a collider need a frame to pass first.
 */
#include <gtest/gtest.h>

#include "physics_kit.hpp"

using namespace engine;
using physicstest::ContactLog;

// Each pass adds the carrier's 1 at once and the rider's own 1 × 0.02 after the step, ending near
// 10.2. The carrier's jump must not leak into the velocity, which stays exactly 1.
TEST(PhysicsBodies, DynamicChildFollowsEachMoveOfItsParentAndKeepsItsVelocity) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Object& carrier = w.createObject("Carrier");
    Object& rider = physicstest::bodyBox(w, "Rider", {0, 0}, {1, 1});
    rider.attachTo(&carrier);
    Body& body = *rider.get<Body>();
    body.setGravityScale(0);
    body.setVelocity({1, 0});
    float expected = 0;
    for (int i = 0; i < 10; ++i) {
        carrier.translate({1, 0, 0});
        expected += 1;
        EXPECT_NEAR(rider.position().x, expected, 1e-4) << "the move shows at once";
        app.frame();
        expected += 0.02f;
        EXPECT_NEAR(rider.position().x, expected, 1e-4);
        EXPECT_EQ(body.velocity(), (Vec2{1, 0}));
    }
}

TEST(PhysicsBodies, ACollidersOwnBodyGoingHandsItToTheBodyAbove) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Object& parent = w.createObject("Parent");
    Body& parentBody = parent.add<Body>();
    parentBody.setGravityScale(0);
    parentBody.setVelocity({0, -1});
    Object& child = physicstest::bodyBox(w, "Child", {2, 0}, {1, 1});
    child.attachTo(&parent);
    child.get<Body>()->setGravityScale(0);
    auto& collider = *child.get<BoxCollider>();
    EXPECT_EQ(collider.body(), child.get<Body>());
    w.destroy(child.get<Body>());
    app.frame();
    EXPECT_EQ(collider.body(), &parentBody);
    // Taken after the frame that hands the collider over, so only the next 10 steps count: -1 × 10
    // × 0.02 = -0.2. The x of 2 shows the collider keeps its offset from the parent.
    float y0 = collider.bounds().centre().y;
    app.frames(10);
    EXPECT_NEAR(collider.bounds().centre().y, y0 - 0.2f, 1e-3);
    EXPECT_NEAR(collider.bounds().centre().x, 2, 1e-4);
}

TEST(PhysicsBodies, KinematicMoveToKeepsTheOldPoseUntilTheStepThenLandsExactly) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Object& platform = physicstest::bodyBox(w, "Platform", {0, 0}, {2, 0.5f}, BodyType::Kinematic);
    Body& body = *platform.get<Body>();
    body.setVelocity({0.5f, 0});
    app.frame();
    Vec3 before = platform.position();
    // The target waits for the next step. By then the platform is at x = 0.01, so reaching 3 in
    // one step takes a speed of about 150; the last check shows that this speed does not replace
    // the velocity of 0.5 set earlier.
    body.moveTo({3, 1});
    EXPECT_EQ(platform.position(), before);
    // A dynamic box in the way is pushed at the move's speed: Δ/step.
    Object& box = physicstest::bodyBox(w, "Box", {2.0f, 1}, {0.4f, 0.4f});
    box.get<Body>()->setGravityScale(0);
    app.frame();
    EXPECT_EQ(platform.position().x, 3.0f);
    EXPECT_EQ(platform.position().y, 1.0f);
    EXPECT_EQ(body.velocity(), (Vec2{0.5f, 0}));
}

TEST(PhysicsBodies, FrozenXHoldsWhilePushedAndContactsStay) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    physicstest::staticBox(w, "Ground", {0, 0}, {10, 1});
    Object& box = physicstest::bodyBox(w, "Box", {0.25f, 1}, {1, 1});
    Body& body = *box.get<Body>();
    body.setConstraints(BodyConstraints::FreezeX);
    auto& log = box.add<ContactLog>();
    app.frames(3);
    for (int i = 0; i < 20; ++i) {
        body.applyImpulse({5, 0});
        app.frame();
        EXPECT_EQ(box.position().x, 0.25f);
    }
    EXPECT_EQ(log.count("ce"), 0);
    // 3 + 20 steps touch the ground; the first gives the begin and the other 22 give stays.
    // Together with no ends, this shows that pushing against the frozen axis never breaks the
    // contact.
    EXPECT_EQ(log.count("cs"), 22);
    // An explicit write moves the frozen coordinate.
    box.setPosition({1, box.position().y, 0});
    app.frame();
    EXPECT_EQ(box.position().x, 1.0f);
}

TEST(PhysicsBodies, FrozenYBodyHoldsItsHeightWhileXMoves) {
    Application app{physicstest::stepPerFrame()};
    Object& box = physicstest::bodyBox(app.world(), "Box", {0, 5}, {1, 1});
    Body& body = *box.get<Body>();
    body.setConstraints(BodyConstraints::FreezeY);
    body.setVelocity({2, 0});
    app.frames(10);
    // Gravity is left on, so an exact 5 shows that the freeze holds against it, while x covers 2 ×
    // 10 × 0.02 = 0.4.
    EXPECT_EQ(box.position().y, 5.0f);
    EXPECT_NEAR(box.position().x, 0.4f, 1e-4);
}

TEST(PhysicsBodies, MassIsAFieldIndependentOfArea) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Object& small = physicstest::bodyBox(w, "Small", {0, 0}, {0.5f, 0.5f});
    Object& big = physicstest::bodyBox(w, "Big", {5, 0}, {3, 3});
    for (Object* o : {&small, &big}) {
        Body& b = *o->get<Body>();
        b.setGravityScale(0);
        b.setMass(2);
        b.applyImpulse({4, 0});
        // 4 / 2 = 2 for both boxes, though their areas are 0.25 and 9. No frame runs, so the
        // impulse must change the velocity at once.
        EXPECT_EQ(b.velocity(), (Vec2{2, 0}));
    }
}

TEST(PhysicsBodies, MassStaysTheFieldRightAfterOneOfTwoCollidersIsSwitchedOff) {
    Application app{physicstest::stepPerFrame()};
    Object& box = physicstest::bodyBox(app.world(), "Box", {0, 0}, {1, 1});
    auto& feet = box.add<BoxCollider>();
    feet.setSize({0.2f, 0.2f});
    Body& b = *box.get<Body>();
    b.setGravityScale(0);
    b.setMass(5);
    app.frames(1);
    box.get<BoxCollider>()->setEnabled(false); // the first box: the big one
    b.setVelocity({0, 0});
    // No step runs between the switch-off and this impulse, so the mass must already be right: 10
    // / 5 = 2.
    b.applyImpulse({10, 0});
    EXPECT_NEAR(b.velocity().x, 2, 1e-4) << "not the small box's area-based mass";
}

TEST(PhysicsBodies, SwitchingToStaticZeroesVelocityAndStopsMotion) {
    Application app{physicstest::stepPerFrame()};
    Object& box = physicstest::bodyBox(app.world(), "Box", {0, 5}, {1, 1});
    Body& body = *box.get<Body>();
    body.setVelocity({3, 3});
    body.setType(BodyType::Static);
    EXPECT_EQ(body.velocity(), (Vec2{0, 0}));
    app.frames(5);
    EXPECT_EQ(box.position(), (Vec3{0, 5, 0}));
    body.setType(BodyType::Dynamic);
    app.frames(5);
    // Falling shows that gravity acts again and that the old upward 3 did not return with the
    // dynamic type.
    EXPECT_LT(box.position().y, 5.0f);
}

TEST(PhysicsBodies, AngularVelocityIsInDegreesAndRotationIsWrittenBack) {
    Application app{physicstest::stepPerFrame()};
    Object& box = physicstest::bodyBox(app.world(), "Box", {0, 0}, {1, 1});
    Body& body = *box.get<Body>();
    body.setGravityScale(0);
    // Any damping would leave the turn short of 90 degrees; without it, 50 steps of 0.02 s at 90
    // degrees per second make exactly one second's turn.
    body.setAngularDamping(0);
    body.setAngularVelocity(90);
    EXPECT_NEAR(body.angularVelocity(), 90, 1e-3);
    app.frames(50);
    EXPECT_NEAR(box.eulerZ(), 90, 0.1);
}

// The parent's simulated motion, 5 × 10 × 0.02 = 1, must not reach a child that has its own body,
// unlike a transform write on the parent, which does move such a child.
TEST(PhysicsBodies, ParentBodySimulationDoesNotDragAChildBody) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Object& parent = physicstest::bodyBox(w, "Parent", {0, 0}, {1, 1});
    parent.get<Body>()->setGravityScale(0);
    parent.get<Body>()->setVelocity({5, 0});
    Object& child = physicstest::bodyBox(w, "Child", {0, 3}, {1, 1});
    child.attachTo(&parent);
    child.get<Body>()->setGravityScale(0);
    app.frames(10);
    EXPECT_NEAR(parent.position().x, 1, 1e-4);
    EXPECT_NEAR(child.position().x, 0, 1e-4);
}
