/*
 * Covers hinges and welds: limits, motor units, and what happens to a joint when its partner or
 * its own body goes away. A joint without a partner holds its body to the world, and connected()
 * tells whether the joint currently exists in the simulation. Changes to partners or bodies are
 * followed by at least one frame before connected() is read.
 */
#include <gtest/gtest.h>

#include "engine/physics/hinge.hpp"
#include "engine/physics/weld.hpp"
#include "physics_kit.hpp"

using namespace engine;

TEST(PhysicsJoints, HingeLimitsGivenReversedAreSwapped) {
    Application app{physicstest::stepPerFrame()};
    Object& door = physicstest::bodyBox(app.world(), "Door", {1, 0}, {2, 0.2f});
    auto& hinge = door.add<Hinge>();
    // The door is 2 wide and centred at x 1, so this anchor puts the hinge on its left edge at the
    // world origin.
    hinge.setOwnAnchor({-1, 0});
    hinge.setLimits(0, -200);
    hinge.setUseLimits(true);
    EXPECT_EQ(hinge.lowerAngle(), -200);
    EXPECT_EQ(hinge.upperAngle(), 0);
    app.frames(100);
    EXPECT_TRUE(hinge.connected());
    // One degree of slack is allowed at both ends of the range.
    EXPECT_LE(hinge.angle(), 1.0f);
    EXPECT_GE(hinge.angle(), -201.0f);
    EXPECT_LT(hinge.angle(), -10.0f) << "gravity swings the door down within the range";
}

TEST(PhysicsJoints, HingeMotorTurnsInDegreesPerSecond) {
    Application app{physicstest::stepPerFrame()};
    Object& wheel = physicstest::bodyBox(app.world(), "Wheel", {0, 0}, {1, 1});
    wheel.get<Body>()->setGravityScale(0);
    auto& hinge = wheel.add<Hinge>();
    hinge.setUseMotor(true);
    hinge.setMotorSpeed(90);
    hinge.setMaxMotorTorque(1000);
    // 50 steps of 0.02 s at 90 degrees per second make 90 degrees.
    app.frames(50);
    EXPECT_NEAR(hinge.angle(), 90, 3);
    EXPECT_NEAR(wheel.get<Body>()->angularVelocity(), 90, 1);
}

TEST(PhysicsJoints, APartnerBodyDestroyedRemovesTheJointUntilANewPartnerIsSet) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Object& lamp = physicstest::bodyBox(w, "Lamp", {0, 0}, {0.5f, 0.5f});
    Object& holder = physicstest::bodyBox(w, "Holder", {0, 1}, {0.5f, 0.5f}, BodyType::Kinematic);
    Object& other = physicstest::bodyBox(w, "Other", {5, 1}, {0.5f, 0.5f}, BodyType::Kinematic);
    auto& hinge = lamp.add<Hinge>();
    hinge.setPartner(holder.get<Body>());
    app.frame();
    ASSERT_TRUE(hinge.connected());
    w.destroy(&holder);
    app.frames(3);
    EXPECT_FALSE(hinge.connected());
    EXPECT_FALSE(hinge.partner());
    // A lost partner is told apart from one that was not set, so the hinge does not fall back to
    // holding the lamp to the world.
    EXPECT_TRUE(hinge.partnerLost());
    EXPECT_EQ(hinge.partnerObject(), nullptr);
    hinge.setPartner(other.get<Body>());
    app.frame();
    EXPECT_TRUE(hinge.connected());
    EXPECT_EQ(hinge.partnerObject(), &other);
}

TEST(PhysicsJoints, AJointSurvivesItsOwnBodyGoingAndComesBackWithANewOne) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Object& lamp = physicstest::bodyBox(w, "Lamp", {0, 0}, {0.5f, 0.5f});
    auto& weld = lamp.add<Weld>();
    app.frame();
    ASSERT_TRUE(weld.connected());
    // Just the body goes; the Weld component stays on the object and connects again once a new
    // body is added.
    w.destroy(lamp.get<Body>());
    app.frames(2);
    EXPECT_FALSE(weld.connected());
    lamp.add<Body>();
    app.frame();
    EXPECT_TRUE(weld.connected());
}

TEST(PhysicsJoints, WeldToTheWorldHoldsABodyUp) {
    Application app{physicstest::stepPerFrame()};
    Object& sign = physicstest::bodyBox(app.world(), "Sign", {0, 3}, {1, 1});
    sign.add<Weld>();
    app.frames(50);
    EXPECT_NEAR(sign.position().y, 3, 0.05);
}
