// Surface drives as rails: a tilted edge drives along its own slope, and a body that carries another
// object's colliders (a rider whose own body went) is driven as one compound body.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/physics/edge_collider.hpp"
#include "engine/physics/physics_material.hpp"
#include "engine/physics/surface_drive.hpp"
#include "tests/engine/physics_kit.hpp"

using namespace engine;

namespace {

// The edge runs from -halfLength to +halfLength in the object's own space, so the object's
// rotation alone gives the rail its slope.
Object& rail(World& w, Vec2 at, float degrees, float halfLength, float speed) {
    Object& o = w.createObject("Rail");
    o.setPosition({at.x, at.y, 0});
    o.setEulerZ(degrees);
    auto& edge = o.add<EdgeCollider>();
    edge.setPoints({{-halfLength, 0}, {halfLength, 0}});
    edge.setMaterial(PhysicsMaterial::make(0, 0));
    auto& drive = o.add<SurfaceDrive>();
    drive.setSpeed(speed);
    return o;
}

} // namespace

TEST(PhysicsRails, ATiltedEdgeDrivesAlongItsOwnSlope) {
    for (float degrees : {0.0f, -15.0f}) {
        SCOPED_TRACE(degrees);
        Application app{physicstest::stepPerFrame()};
        World& w = app.world();
        rail(w, {0, 0}, degrees, 20, 4);
        Object& cart = physicstest::bodyBox(w, "Cart", {0, 0.3f}, {1, 0.5f});
        cart.get<Body>()->setMaterial(PhysicsMaterial::make(0, 0));
        app.frames(30);
        const float r = degrees * 3.14159265f / 180;
        // The unit vector of the slope. At -15 degrees it is about (0.966, -0.259), so a cart
        // doing 4 along the rail has an x velocity near 3.86. Checking x by itself would miss the
        // 0.1 tolerance, hence the projection.
        const Vec2 along{std::cos(r), std::sin(r)};
        const Vec2 v = cart.get<Body>()->velocity();
        EXPECT_NEAR(v.x * along.x + v.y * along.y, 4, 0.1f);
    }
}

TEST(PhysicsRails, ARiderWithoutItsOwnBodyIsDrivenWithTheCartItSitsIn) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    rail(w, {0, 0}, 0, 40, 3);
    Object& cart = physicstest::bodyBox(w, "Cart", {0, 0.3f}, {1.4f, 0.5f});
    cart.get<Body>()->setMaterial(PhysicsMaterial::make(0, 0));
    Object& rider = physicstest::bodyBox(w, "Rider", {0, 1.2f}, {0.5f, 1});
    app.frames(2);
    // Attach first, then destroy the body: the rider's collider is already under the cart when its
    // own body goes, so it can join the cart's body.
    rider.attachTo(cart, Vec3{0, 0.8f, 0}, Quat::identity());
    w.destroy(rider.get<Body>());
    app.frames(40);
    EXPECT_EQ(rider.get<BoxCollider>()->body(), cart.get<Body>());
    EXPECT_NEAR(cart.get<Body>()->velocity().x, 3, 0.1f);
    // The rider was attached with an x offset of 0, so any gap means it lagged behind the cart.
    // The next check asks the same of the collider's bounds, not just of the object's position.
    EXPECT_NEAR(rider.position().x - cart.position().x, 0, 1e-4f);
    EXPECT_NEAR(rider.get<BoxCollider>()->bounds().centre().x, cart.position().x, 1e-3f);
}
