// The buoyancy effector as the water bodies use it: a density switched while bodies are already in the
// water acts from the next step, and a capsule (the hero's shape) counts its true area, not its end
// circles twice where they overlap its middle.
#include <gtest/gtest.h>

#include "engine/physics/body.hpp"
#include "engine/physics/buoyancy.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "physics_kit.hpp"

using namespace engine;

TEST(PhysicsBuoyancy, ADensitySwitchedWhileInsideLiftsOrDropsWhatIsAlreadyIn) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Object& water = physicstest::staticBox(w, "Water", {0, 0}, {10, 10}, true);
    auto& fluid = water.add<Buoyancy>();
    fluid.setDensity(0);
    fluid.setSurfaceLevel(5);
    fluid.setLinearDrag(4);
    physicstest::staticBox(w, "Floor", {0, -5.5f}, {10, 1});
    Object& crate = physicstest::bodyBox(w, "Crate", {0, -4.5f}, {1, 1});
    app.frames(100);
    EXPECT_NEAR(crate.position().y, -4.5f, 0.03f) << "no lift at density 0";

    fluid.setDensity(2);
    app.frames(1);
    EXPECT_GT(crate.get<Body>()->velocity().y, 0.0f) << "lifted from the next step";
    app.frames(400);
    EXPECT_NEAR(crate.position().y, 5, 0.1f) << "half under at rest";

    fluid.setDensity(0);
    app.frames(400);
    EXPECT_NEAR(crate.position().y, -4.5f, 0.03f) << "back on the floor";
}

TEST(PhysicsBuoyancy, ACapsuleFloatsWithTheSubmergedAreaItsMassAsksFor) {
    struct Case {
        float mass;
        bool floats;
    };
    for (Case c : {Case{0.5f, true}, Case{1.5f, false}}) {
        SCOPED_TRACE(c.mass);
        Application app{physicstest::stepPerFrame()};
        World& w = app.world();
        Object& water = physicstest::staticBox(w, "Water", {0, 0}, {10, 10}, true);
        auto& fluid = water.add<Buoyancy>();
        fluid.setDensity(2);
        fluid.setSurfaceLevel(5);
        fluid.setLinearDrag(4);
        Object& swimmer = w.createObject("Swimmer");
        swimmer.setPosition({0, 0, 0});
        auto& body = swimmer.add<Body>();
        body.setConstraints(BodyConstraints::FreezeRotation);
        body.setMass(c.mass);
        swimmer.add<CapsuleCollider>().setSize({0.6f, 1.2f});
        app.frames(500);
        if (c.floats)
            EXPECT_NEAR(swimmer.position().y, 5, 0.6f) << "at the surface";
        else
            EXPECT_LT(swimmer.position().y, -2) << "denser than the water: it sinks";
    }
}
