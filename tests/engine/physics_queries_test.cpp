/*
 * Exercises the spatial queries: rays, overlaps and shape casts against several collider shapes,
 * with filters, result order and buffers. Many tests move or create objects and query at once
 * without running a frame, so the query itself must bring the simulation up to date. Rays leave
 * out a collider that they start in, while overlaps include it. The last test covers the separate
 * 3D ray, which knows just the planes given to it.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/edge_collider.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "physics_kit.hpp"

using namespace engine;

namespace {
// A column at x 0: the caster around y 6, a trigger from 2.5 to 3.5 and a solid box from -0.5 to
// 0.5. Members are built in the order declared, so the application must stay first and the world
// before the objects.
struct QueryScene {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Physics& physics = app.module<Physics>();
    Object& caster = physicstest::bodyBox(w, "Caster", {0, 6}, {1, 1});
    Object& trigger = physicstest::staticBox(w, "Trigger", {0, 3}, {4, 1}, true);
    Object& solid = physicstest::staticBox(w, "Solid", {0, 0}, {4, 1});
    QueryScene() { caster.get<Body>()->setGravityScale(0); }
};
} // namespace

TEST(PhysicsQueries, RaysSkipTheCasterAndReportTriggersInDistanceOrder) {
    QueryScene s;
    Hit first = s.physics.rayFirst({0, 6}, {0, -1}, 10);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.object, &s.trigger);
    EXPECT_TRUE(first.isTrigger);
    // The ray starts at y 6 inside the caster and meets the trigger's top at 3.5, hence 2.5.
    EXPECT_NEAR(first.distance, 2.5f, 1e-3);
    EXPECT_NEAR(first.normal.y, 1, 1e-4);

    auto all = s.physics.rayAll({0, 6}, {0, -1}, 10);
    // Two hits and not three, because the caster is left out here as well.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object, &s.trigger);
    EXPECT_EQ(all[1].object, &s.solid);
    EXPECT_FALSE(all[1].isTrigger);
    EXPECT_LT(all[0].distance, all[1].distance);

    Hit solidOnly = s.physics.rayFirst({0, 6}, {0, -1}, 10, QueryFilter::solidOnly());
    ASSERT_TRUE(solidOnly);
    EXPECT_EQ(solidOnly.object, &s.solid);
    // A reach of 1 ends at y 5, above the trigger's top at 3.5.
    EXPECT_FALSE(s.physics.rayFirst({0, 6}, {0, -1}, 1)) << "no hit within reach";
    // A line takes its end point rather than a direction; this one ends at y 2, past the trigger's
    // top.
    Hit line = s.physics.lineFirst({0, 6}, {0, 2});
    ASSERT_TRUE(line);
    EXPECT_EQ(line.object, &s.trigger);
}

TEST(PhysicsQueries, LayerMasksAndTheDefaultMask) {
    QueryScene s;
    int ignore = Layers::index("Ignore Raycast");
    ASSERT_GE(ignore, 0);
    s.trigger.setLayer(ignore);
    // Without a filter the default mask passes over this layer, so the ray goes through the
    // trigger to the solid box.
    Hit h = s.physics.rayFirst({0, 6}, {0, -1}, 10);
    ASSERT_TRUE(h);
    EXPECT_EQ(h.object, &s.solid);
    Hit withAll = s.physics.rayFirst({0, 6}, {0, -1}, 10, QueryFilter::of(Layers::all()));
    EXPECT_EQ(withAll.object, &s.trigger);
    EXPECT_FALSE(s.physics.rayFirst({0, 6}, {0, -1}, 10, QueryFilter::of(Layers::mask({"Player"}))));
}

TEST(PhysicsQueries, QueriesSeeTransformsMovedSinceTheLastStep) {
    QueryScene s;
    // No frame runs between the move and the queries, so they have to pick it up themselves.
    s.solid.setPosition({20, 0, 0});
    EXPECT_EQ(s.physics.pointFirst({20, 0}), s.solid.get<BoxCollider>());
    EXPECT_EQ(s.physics.pointFirst({0, 0}), nullptr);
}

TEST(PhysicsQueries, QueriesBetweenStepsSeeEveryChangeSinceTheLastQuery) {
    // Each change comes after a query has brought the simulation up to date, so only what the change itself
    // marks can bring it in: a move of the collider's own object or of one above it, or a new size.
    struct Case {
        const char* what;
        bool parentHasBody;
        std::function<void(Object& parent, Object& child)> change;
        Vec2 nowAt;
    };
    const std::vector<Case> cases = {
        {"parent moved",
         false,
         [](Object& p, Object&) {
             // The child has the collider and the parent is what moves, so the change must pass
             // down to it.
             p.setPosition({30, 0, 0});
         },
         {30, 0}},
        {"body moved",
         true,
         [](Object& p, Object&) {
             p.setPosition({30, 0, 0});
         },
         {30, 0}},
        {"child moved",
         false,
         [](Object&, Object& c) {
             c.setLocalPosition({5, 0, 0});
         },
         {5, 0}},
        {"child of a body moved",
         true,
         [](Object&, Object& c) {
             c.setLocalPosition({5, 0, 0});
         },
         {5, 0}},
        {"parent scaled",
         false,
         [](Object& p, Object&) {
             // Scaling by 8 widens the child's box from 1 to 8, so it covers -4 to 4 and reaches x
             // 3.
             p.setLocalScale({8, 1, 1});
         },
         {3, 0}},
        {"collider resized",
         true,
         [](Object&, Object& c) {
             c.get<BoxCollider>()->setSize({8, 1});
         },
         {3, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Application app{physicstest::stepPerFrame()};
        World& w = app.world();
        Physics& physics = app.module<Physics>();
        Object& parent = w.createObject("Parent");
        // A kinematic body does not fall, so the frame below leaves the collider at the origin.
        if (k.parentHasBody) parent.add<Body>().setType(BodyType::Kinematic);
        Object& child = w.createObject("Child", &parent);
        BoxCollider& box = child.add<BoxCollider>();
        box.setSize({1, 1});
        app.frame();
        ASSERT_EQ(physics.pointFirst({0, 0}), &box);
        // The spot must be empty beforehand, or finding the box there later would not prove that
        // the change arrived.
        EXPECT_EQ(physics.pointFirst(k.nowAt), nullptr);
        k.change(parent, child);
        EXPECT_EQ(physics.pointFirst(k.nowAt), &box);
        EXPECT_EQ(physics.rayFirst(k.nowAt + Vec2{0, 3}, {0, -1}, 5).collider, &box);
    }
}

TEST(PhysicsQueries, OverlapsIncludeTheCallerAndFillBuffersInCreationOrder) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Physics& physics = app.module<Physics>();
    Object& me = physicstest::bodyBox(w, "Me", {0, 0}, {0.5f, 0.5f});
    me.get<Body>()->setGravityScale(0);
    // The caller's own collider is part of the result, unlike with a ray that starts inside it.
    auto mine = physics.circleAll({0, 0}, 0.3f);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0], me.get<BoxCollider>());
    EXPECT_TRUE(physics.circleAny({0, 0}, 0.3f));

    std::vector<Collider*> made;
    for (int i = 0; i < 12; ++i) {
        // Twelve boxes stand 30 degrees apart on a circle of radius 2 around (10, 0), well within
        // the query radius of 3.
        float a = static_cast<float>(i) * 30.0f * mathf::deg2rad;
        Object& o = physicstest::staticBox(w, "Ring" + std::to_string(i), {10 + 2 * std::cos(a), 2 * std::sin(a)},
                                           {0.2f, 0.2f});
        made.push_back(o.get<BoxCollider>());
    }
    std::array<Collider*, 10> buffer{};
    int n = physics.circleInto({10, 0}, 3, QueryFilter{}, buffer);
    // Twelve colliders match but the buffer holds ten, so the count stops there and the two made
    // last are left out.
    ASSERT_EQ(n, 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(buffer[static_cast<size_t>(i)], made[static_cast<size_t>(i)]);
    EXPECT_EQ(physics.circleAll({10, 0}, 3).size(), 12u);
    EXPECT_EQ(physics.circleFirst({10, 0}, 3), made[0]);
}

TEST(PhysicsQueries, ZeroLengthRayIsAPointQuery) {
    QueryScene s;
    // The point lies inside the solid box, so a ray without length still reports it, at distance
    // 0.
    Hit h = s.physics.rayFirst({0.5f, 0}, {0, -1}, 0);
    ASSERT_TRUE(h);
    EXPECT_EQ(h.object, &s.solid);
    EXPECT_EQ(h.distance, 0.0f);
    EXPECT_FALSE(s.physics.rayFirst({9, 9}, {0, -1}, 0));
}

TEST(PhysicsQueries, DisabledCollidersAndInactiveObjectsAreNeverFound) {
    QueryScene s;
    // The two lines cover two ways out of the queries: a disabled component and an inactive
    // object.
    s.trigger.get<BoxCollider>()->setEnabled(false);
    s.solid.setOwnActive(false);
    EXPECT_FALSE(s.physics.rayFirst({0, 6}, {0, -1}, 10));
    EXPECT_TRUE(s.physics.pointAll({0, 0}).empty());
}

TEST(PhysicsQueries, EveryShapeAnswersOverlapAndCastQueries) {
    struct Case {
        const char* name;
        std::function<Collider&(Object&)> make;
    };
    const std::vector<Case> cases = {
        {"box", [](Object& o) -> Collider& { return o.add<BoxCollider>(); }},
        {"circle", [](Object& o) -> Collider& { return o.add<CircleCollider>(); }},
        {"capsule",
         [](Object& o) -> Collider& {
             auto& c = o.add<CapsuleCollider>();
             c.setDirection(CapsuleDirection::Horizontal);
             c.setSize({1, 0.5f});
             return c;
         }},
        {"concave polygon",
         [](Object& o) -> Collider& {
             auto& p = o.add<PolygonCollider>();
             // A square with a notch cut from the top edge down to its centre, which makes it
             // concave.
             p.setPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0}, {-0.5f, 0.5f}});
             return p;
         }},
        {"edge", [](Object& o) -> Collider& { return o.add<EdgeCollider>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application app{physicstest::stepPerFrame()};
        Physics& physics = app.module<Physics>();
        Object& o = app.world().createObject("Shape");
        // Sits lower so that the overlaps below are centred under the polygon's notch, where it is
        // filled.
        o.setPosition({0, -0.25f, 0});
        Collider& col = c.make(o);
        ASSERT_TRUE(col.attached());
        EXPECT_EQ(physics.boxFirst({0, -0.25f}, {1.2f, 0.2f}), &col);
        EXPECT_EQ(physics.capsuleFirst({0, -0.25f}, {0.2f, 1.2f}, false), &col);
        Hit cast = physics.circleCast({0, 3}, 0.1f, {0, -1}, 10);
        ASSERT_TRUE(cast);
        EXPECT_EQ(cast.collider, &col);
        // With a box the top is at 0.25, so the circle travels 3 - 0.25 - 0.1 = 2.65; the looser
        // bound leaves room for the other shapes.
        EXPECT_GT(cast.distance, 2.0f);
        Hit boxCast = physics.boxCast({0, 3}, {0.2f, 0.2f}, 0, {0, -1}, 10);
        EXPECT_EQ(boxCast.collider, &col);
        Bounds b = col.bounds();
        // The shapes are about 1 wide, so their bounds must reach nearly 0.5 to each side.
        EXPECT_LE(b.min.x, -0.45f);
        EXPECT_GE(b.max.x, 0.45f);
    }
}

TEST(PhysicsQueries, BigAndConcavePolygonsAreSplitButStayOneCollider) {
    Application app{physicstest::stepPerFrame()};
    Physics& physics = app.module<Physics>();
    Object& o = app.world().createObject("Poly");
    auto& p = o.add<PolygonCollider>();
    std::vector<Vec2> circle;
    // 16 points are more than the 8 that one Box2D polygon takes, so the collider has to be made
    // of several pieces.
    for (int i = 0; i < 16; ++i) {
        float a = static_cast<float>(i) * 22.5f * mathf::deg2rad;
        circle.push_back({std::cos(a), std::sin(a)});
    }
    p.setPoints(circle);
    auto hits = physics.rayAll({-5, 0}, {1, 0}, 10);
    // The ray crosses the whole circle and so several pieces, yet they must count as one hit on
    // one collider.
    ASSERT_EQ(hits.size(), 1u);
    // Point 8 is at 180 degrees, so the circle's left end is at x -1, 4 away from the start.
    EXPECT_NEAR(hits[0].distance, 4, 1e-2);
    // An L shape: the notch is empty.
    p.setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(physics.pointFirst({0.5f, 1.5f}), &p);
    // This point is inside the L's bounding box but outside its outline, so the pieces must not
    // fill the notch.
    EXPECT_EQ(physics.pointFirst({1.5f, 1.5f}), nullptr);
}

TEST(PhysicsQueries, ThreeDimensionalRayHitsOnlyRegisteredPlanes) {
    Application app;
    Physics3D& p3 = app.module<Physics>().physics3d();
    EXPECT_FALSE(p3.rayFirst({0, 0, 0}, {0, -1, 0}));
    // The plane passes through y -2 and faces up, so a ray straight down from the origin meets it
    // after 2.
    p3.addPlane({0, -2, 0}, {0, 1, 0});
    auto hit = p3.rayFirst({0, 0, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2, 1e-5);
}
