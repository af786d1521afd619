// Riders carried by parenting: a rider resting on a transform-moved platform keeps its place on it through
// the steps, and is let go, with its world pose and velocity, when its carrier leaves the world or the
// active tree; a rider that is not carried goes with its parent as any child does.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/carried_bodies.hpp"
#include "physics_kit.hpp"

using namespace engine;

namespace {

struct Ride {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Object& platform = physicstest::bodyBox(w, "Platform", {0, 0}, {4, 0.5f}, BodyType::Kinematic);
    Object& rider = physicstest::bodyBox(w, "Rider", {0, 0.75f}, {1, 1});

    Ride() {
        app.frames(20);
        carry(rider, platform);
    }
};

} // namespace

TEST(PhysicsCarried, ARiderKeepsItsPlaceOnAPlatformMovedByItsTransform) {
    Ride r;
    ASSERT_EQ(r.rider.parent(), &r.platform);
    const Vec3 offset = r.rider.position() - r.platform.position();
    for (int i = 0; i < 60; ++i) {
        // Up and to the right, a little every frame, as the movers do.
        r.platform.translate({0.05f, 0.02f, 0});
        r.app.frame();
    }
    const Vec3 now = r.rider.position() - r.platform.position();
    EXPECT_NEAR(now.x, offset.x, 1e-3);
    EXPECT_NEAR(now.y, offset.y, 1e-2);
    EXPECT_NEAR(r.rider.get<Body>()->velocity().x, 0, 1e-4) << "no velocity handed over";
}

TEST(PhysicsCarried, ARiderIsLetGoBeforeItsCarrierGoes) {
    struct Case {
        const char* how;
        std::function<void(Ride&)> leave;
        bool riderStaysActive;
    };
    const std::vector<Case> cases = {
        {"platform deactivated", [](Ride& r) { r.platform.setOwnActive(false); }, true},
        {"platform's parent deactivated",
         [](Ride& r) {
             Object& holder = r.w.createObject("Holder");
             r.platform.attachTo(&holder);
             holder.setOwnActive(false);
         },
         true},
        {"platform destroyed", [](Ride& r) { r.w.destroy(&r.platform); }, true},
        {"rider released", [](Ride& r) { release(r.rider); }, true},
    };
    for (const Case& c : cases) {
        Ride r;
        Body& body = *r.rider.get<Body>();
        body.setVelocity({1.5f, 0});
        const Vec3 at = r.rider.position();
        c.leave(r);
        EXPECT_EQ(r.rider.parent(), nullptr) << c.how;
        EXPECT_EQ(r.rider.position(), at) << c.how;
        EXPECT_EQ(body.velocity(), (Vec2{1.5f, 0})) << c.how;
        EXPECT_FALSE(isCarried(r.rider)) << c.how;
        r.app.frame();
        EXPECT_TRUE(r.rider.activeInTree()) << c.how;
        EXPECT_FALSE(r.rider.pendingDestroy()) << c.how;
        EXPECT_GT(r.rider.position().x, at.x) << c.how << ": still simulated";
    }
}

TEST(PhysicsCarried, AChildPlacedByOtherMeansGoesWithItsParent) {
    Ride r;
    r.rider.detach();
    r.rider.attachTo(&r.platform);
    EXPECT_FALSE(isCarried(r.rider)) << "moved by other code: no longer carried";
    r.w.destroy(&r.platform);
    EXPECT_TRUE(r.rider.pendingDestroy());
}

TEST(PhysicsCarried, CarryingRefusesALoopAndIsIdempotent) {
    Ride r;
    carry(r.platform, r.rider);
    EXPECT_EQ(r.platform.parent(), nullptr);
    carry(r.rider, r.platform);
    EXPECT_EQ(r.rider.parent(), &r.platform);
    r.platform.setOwnActive(false);
    EXPECT_EQ(r.rider.parent(), nullptr);
}
