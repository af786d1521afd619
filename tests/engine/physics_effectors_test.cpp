/*
 * Runs bodies against static boxes that carry an effector component, or against a shared material,
 * and checks where they end up or how fast they move. The tests step once per frame at 0.02 s, so
 * 50 frames are one second. Run lengths are chosen to let the bodies settle before the result is
 * read.
 */
#include <gtest/gtest.h>

#include "engine/physics/buoyancy.hpp"
#include "engine/physics/one_way_platform.hpp"
#include "engine/physics/surface_drive.hpp"
#include "physics_kit.hpp"

using namespace engine;

TEST(PhysicsEffectors, OneWayPlatformLetsThingsUpFromBelowAndHoldsThemFromAbove) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    // The platform's top is at 0.25 and the bodies are 0.5 high, so one resting on it has its
    // centre at 0.5.
    Object& platform = physicstest::staticBox(w, "Platform", {0, 0}, {4, 0.5f});
    platform.add<OneWayPlatform>();
    auto& log = platform.add<physicstest::ContactLog>();
    Object& jumper = physicstest::bodyBox(w, "Jumper", {0, -1}, {0.5f, 0.5f});
    jumper.get<Body>()->setVelocity({0, 8});
    app.frames(150);
    // Through from below, then landed on top.
    EXPECT_NEAR(jumper.position().y, 0.5f, 0.05f);
    EXPECT_EQ(jumper.get<Body>()->velocity().y, 0.0f);
    EXPECT_GE(log.count("cb"), 1) << "non-solid pairs still report collisions";

    // At x 1.5 the box spans 1.25 to 1.75, which is still over the platform and clear of the
    // jumper landed near x 0.
    Object& dropped = physicstest::bodyBox(w, "Dropped", {1.5f, 3}, {0.5f, 0.5f});
    app.frames(100);
    EXPECT_NEAR(dropped.position().y, 0.5f, 0.05f);
}

TEST(PhysicsEffectors, BuoyancyLiftsByDensityAndNotAtZero) {
    struct Case {
        float density;
        bool floats;
    };
    for (Case c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.density);
        Application app{physicstest::stepPerFrame()};
        World& w = app.world();
        Object& water = physicstest::staticBox(w, "Water", {0, 0}, {10, 10}, true);
        auto& fluid = water.add<Buoyancy>();
        fluid.setDensity(c.density);
        // The water box is 10 high around the origin, so a level of 5 is its top edge.
        fluid.setSurfaceLevel(5);
        // Drag damps the bobbing, so the crate is near its rest height when the six seconds are
        // over.
        fluid.setLinearDrag(2);
        Object& crate = physicstest::bodyBox(w, "Crate", {0, 2}, {1, 1});
        app.frames(300);
        if (c.floats) {
            // Mass 1 on a unit area at density 2: half under at rest.
            EXPECT_NEAR(crate.position().y, 5, 0.15f);
        } else {
            // Below -5 the crate's centre has left the water through the bottom, so nothing held
            // it up.
            EXPECT_LT(crate.position().y, -5);
        }
    }
}

TEST(PhysicsEffectors, SurfaceDriveCarriesBodiesAlongItsRightDirection) {
    struct Case {
        float fraction;
        float expectedVx;
    };
    for (Case c : {Case{1, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.fraction);
        Application app{physicstest::stepPerFrame()};
        World& w = app.world();
        Object& belt = physicstest::staticBox(w, "Belt", {0, 0}, {20, 1});
        auto& drive = belt.add<SurfaceDrive>();
        drive.setSpeed(2);
        drive.setDriveFraction(c.fraction);
        Object& crate = physicstest::bodyBox(w, "Crate", {0, 1}, {1, 1});
        // With friction zero on both sides, sideways speed can come from the drive alone; a
        // fraction of 0 must then give none.
        crate.get<Body>()->setMaterial(PhysicsMaterial::make(0, 0));
        belt.get<BoxCollider>()->setMaterial(PhysicsMaterial::make(0, 0));
        app.frames(20);
        EXPECT_NEAR(crate.get<Body>()->velocity().x, c.expectedVx, 0.05f);
    }
}

TEST(PhysicsEffectors, MaterialChangesReachExistingContacts) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    auto ice = PhysicsMaterial::make(0, 0);
    Object& ground = physicstest::staticBox(w, "Ground", {0, 0}, {100, 1});
    ground.get<BoxCollider>()->setMaterial(ice);
    Object& crate = physicstest::bodyBox(w, "Crate", {0, 1}, {1, 1});
    crate.get<BoxCollider>()->setMaterial(ice);
    app.frames(5);
    crate.get<Body>()->setVelocity({3, 0});
    app.frames(10);
    EXPECT_NEAR(crate.get<Body>()->velocity().x, 3, 0.01f);
    // Both colliders share this one material object. Changing it while they touch must reach the
    // contact that already exists, not just contacts made later.
    ice->setFriction(1);
    app.frames(30);
    EXPECT_NEAR(crate.get<Body>()->velocity().x, 0, 0.01f);
}
