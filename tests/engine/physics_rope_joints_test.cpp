// Hinges made and rewired while the game runs, as ropes use them: anchors set after the joint exists,
// a partner switched from one body to another, a chain cut in the middle, and a force pushed every step
// along a body's own axes.
#include <gtest/gtest.h>

#include "engine/physics/hinge.hpp"
#include "physics_kit.hpp"

using namespace engine;

namespace {

// A chain of `n` small boxes hinged one below the other from a static hook at (0, 5), 0.5 apart.
std::vector<Object*> chain(World& w, int n) {
    Object& hook = physicstest::bodyBox(w, "Hook", {0, 5}, {0.1f, 0.1f}, BodyType::Static);
    std::vector<Object*> links;
    Body* above = hook.get<Body>();
    for (int i = 0; i < n; ++i) {
        Object& link = physicstest::bodyBox(w, "Link", {0, 5 - 0.5f * static_cast<float>(i)}, {0.1f, 0.4f});
        auto& h = link.add<Hinge>();
        h.setPartner(above);
        h.setPartnerAnchor({0, i == 0 ? 0.0f : -0.5f});
        above = link.get<Body>();
        links.push_back(&link);
    }
    return links;
}

} // namespace

TEST(PhysicsRopeJoints, APartnerAnchorSetAfterTheJointIsMadePullsTheBodyThere) {
    Application app{physicstest::stepPerFrame()};
    Object& hook = physicstest::bodyBox(app.world(), "Hook", {0, 5}, {0.1f, 0.1f}, BodyType::Static);
    Object& link = physicstest::bodyBox(app.world(), "Link", {0, 5}, {0.1f, 0.4f});
    auto& hinge = link.add<Hinge>();
    hinge.setPartner(hook.get<Body>());
    app.frames(5);
    ASSERT_TRUE(hinge.connected());
    EXPECT_NEAR(link.position().y, 5, 0.01f);
    hinge.setPartnerAnchor({0, -1});
    EXPECT_FALSE(hinge.autoPartnerAnchor());
    app.frames(60);
    EXPECT_NEAR(link.position().y, 4, 0.02f);
    EXPECT_NEAR(link.position().x, 0, 0.02f);
}

TEST(PhysicsRopeJoints, SwitchingThePartnerRepinsTheBodyAtTheNewOne) {
    Application app{physicstest::stepPerFrame()};
    std::vector<Object*> links = chain(app.world(), 4);
    Object& rider = physicstest::bodyBox(app.world(), "Rider", {0, 4.5f}, {0.3f, 0.3f});
    auto& hinge = rider.add<Hinge>();
    hinge.setPartner(links[1]->get<Body>());
    hinge.setPartnerAnchor({0, 0});
    app.frames(30);
    EXPECT_NEAR(rider.position().y, links[1]->position().y, 0.05f);
    hinge.setPartner(links[3]->get<Body>());
    hinge.setPartnerAnchor({0, 0});
    app.frames(60);
    EXPECT_EQ(hinge.partnerObject(), links[3]);
    EXPECT_NEAR(rider.position().y, links[3]->position().y, 0.05f);
}

TEST(PhysicsRopeJoints, ACutInTheMiddleDropsThePartsBelowAndKeepsThoseAbove) {
    Application app{physicstest::stepPerFrame()};
    std::vector<Object*> links = chain(app.world(), 5);
    app.frames(20);
    Hinge* belowCut = links[3]->get<Hinge>();
    ASSERT_TRUE(belowCut->connected());
    app.world().destroy(links[2]);
    app.frames(1);
    EXPECT_FALSE(belowCut->connected());
    EXPECT_TRUE(belowCut->partnerLost());
    EXPECT_TRUE(links[4]->get<Hinge>()->connected()) << "the joint between two surviving parts holds";
    app.frames(50);
    EXPECT_LT(links[3]->position().y, 5 - 1.5f - 2);
    EXPECT_NEAR(links[4]->position().y - links[3]->position().y, -0.5f, 0.05f);
    EXPECT_NEAR(links[1]->position().y, 4.5f, 0.05f);
}

TEST(PhysicsRopeJoints, AForceGivenEveryStepInLocalAxesPushesAlongTheBodysOwnRight) {
    Application app{physicstest::stepPerFrame()};
    Object& box = physicstest::bodyBox(app.world(), "Box", {0, 0}, {1, 1});
    Body& body = *box.get<Body>();
    body.setGravityScale(0);
    body.setConstraints(BodyConstraints::FreezeRotation);
    box.setEulerZ(90);
    // One unit of force for one second on a unit mass: one unit per second, along the turned right (world up).
    for (int i = 0; i < 50; ++i) {
        body.applyForce({1, 0}, ForceSpace::Local);
        app.frame();
    }
    EXPECT_NEAR(body.velocity().x, 0, 1e-3f);
    EXPECT_NEAR(body.velocity().y, 1, 1e-3f);
    // Without a new push the force is gone after the step it acted in.
    app.frames(10);
    EXPECT_NEAR(body.velocity().y, 1, 1e-3f);
}

TEST(PhysicsRopeJoints, ADisabledHingeComesBackOnItsNewPartnerWhenEnabled) {
    Application app{physicstest::stepPerFrame()};
    Object& a = physicstest::bodyBox(app.world(), "A", {0, 5}, {0.1f, 0.1f}, BodyType::Static);
    Object& b = physicstest::bodyBox(app.world(), "B", {3, 5}, {0.1f, 0.1f}, BodyType::Static);
    Object& rider = physicstest::bodyBox(app.world(), "Rider", {0, 5}, {0.3f, 0.3f});
    auto& hinge = rider.add<Hinge>();
    hinge.setPartner(a.get<Body>());
    app.frames(2);
    ASSERT_TRUE(hinge.connected());
    hinge.setEnabled(false);
    hinge.setPartner(nullptr);
    app.frames(2);
    EXPECT_FALSE(hinge.connected());
    rider.setPosition({3, 5, 0});
    hinge.setPartner(b.get<Body>());
    hinge.setPartnerAnchor({0, 0});
    hinge.setEnabled(true);
    app.frames(30);
    EXPECT_TRUE(hinge.connected());
    EXPECT_NEAR(rider.position().x, 3, 0.02f);
    EXPECT_NEAR(rider.position().y, 5, 0.02f);
}
