/*
 * Feeds NaN, infinite, huge and too small values to the three ways into the physics: queries,
 * component setters and scene files. Queries find nothing and warn once per cause, setters keep
 * the old value and warn on each call, and scene compilation throws a LoadError that names the
 * file, object and field. Ordinary and merely large values are tried too, so that the checks are
 * shown not to refuse too much.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/data/scene_blueprint.hpp"
#include "engine/physics/physics_components.hpp"
#include "physics_kit.hpp"

using namespace engine;

namespace {

const float notANumber = std::numeric_limits<float>::quiet_NaN();
const float infinite = std::numeric_limits<float>::infinity();

struct QueryCase {
    const char* name;
    std::function<bool(Physics&)> hits; // true when the query reported anything
    const char* cause;                  // the warning's words
};

} // namespace

TEST(PhysicsInputChecks, QueriesBox2DCannotTakeFindNothingAndWarnOncePerCause) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    // Something everywhere a query could look.
    physicstest::staticBox(w, "Far", {999999, 0}, {4, 4});
    // Both boxes lie where the bad queries look, so an empty answer comes from the query being
    // refused and not from empty space.
    physicstest::staticBox(w, "Near", {0, 0}, {4, 4});
    Physics& p = app.module<Physics>();
    const std::vector<QueryCase> cases = {
        {"ray far out, shorter than a float step",
         [](Physics& q) {
             // The x of 3e7 is already out of range, so that cause is reported although the ray is
             // short as well.
             return bool(q.rayFirst({3e7f, 0}, {0, -1}, 0.5f));
         },
         "beyond the physical range"},
        {"ray at the edge of the range, too short to move",
         [](Physics& q) {
             // Floats near 999999 are 0.0625 apart, so adding 0.01 rounds back to the start and
             // the ray has no length. The start lies inside the Far box, which spans 999997 to
             // 1000001, so a point query there would have hit.
             return bool(q.rayFirst({999999, 0}, {1, 0}, 0.01f));
         },
         "too short"},
        {"ray from NaN",
         [](Physics& q) {
             return bool(q.rayFirst({notANumber, 0}, {0, -1}, 5));
         },
         "non-finite"},
        {"ray along infinity",
         [](Physics& q) {
             return !q.rayAll({0, 0}, {infinite, 0}, 5).empty();
         },
         "non-finite"},
        {"box of 1e30",
         [](Physics& q) {
             // The size is finite but far out of range, which is a different cause from NaN or
             // infinity. A box this big around the origin would otherwise cover Near.
             return !q.boxAll({0, 0}, {1e30f, 1e30f}).empty();
         },
         "beyond"},
        {"box first of 1e30",
         [](Physics& q) {
             return q.boxFirst({0, 0}, {1e30f, 1}) != nullptr;
         },
         "beyond"},
        {"circle of NaN radius",
         [](Physics& q) {
             return q.circleFirst({0, 0}, notANumber) != nullptr;
         },
         "non-finite"},
        {"point at infinity",
         [](Physics& q) {
             return q.pointFirst({infinite, 0}) != nullptr;
         },
         "non-finite"},
        {"capsule of 1e30",
         [](Physics& q) {
             return !q.capsuleAll({0, 0}, {1, 1e30f}).empty();
         },
         "beyond"},
        {"circle cast over a NaN distance",
         [](Physics& q) {
             return bool(q.circleCast({0, 5}, 0.5f, {0, -1}, notANumber));
         },
         "non-finite"},
        {"box cast of 1e30",
         [](Physics& q) {
             return bool(q.boxCast({0, 5}, {1e30f, 1}, 0, {0, -1}, 10));
         },
         "beyond"},
    };
    LogCapture log;
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.hits(p));
        // Asking a second time would raise the warning count checked after the loop if a cause
        // were logged repeatedly.
        EXPECT_FALSE(c.hits(p));
        // For later cases the matching warning may date from an earlier case with the same cause,
        // since the capture covers the whole loop.
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.cause));
    }
    // Eleven cases asked twice make 22 queries, but just three causes: out of range, too short and
    // non-finite.
    EXPECT_EQ(log.count(LogLevel::Warning), 3); // one per cause, however often asked
    // Sound queries still answer.
    EXPECT_TRUE(p.rayFirst({0, 10}, {0, -1}, 20));
    // This is the same x as the refused short ray, which shows that its length was the trouble and
    // not its place.
    EXPECT_TRUE(p.rayFirst({999999, 10}, {0, -1}, 20));
}

TEST(PhysicsInputChecks, SettersIgnoreAndLogValuesWithoutPhysicalSense) {
    Application app{physicstest::stepPerFrame()};
    World& w = app.world();
    Object& box = physicstest::bodyBox(w, "Box", {0, 0}, {1, 1});
    Body& body = *box.get<Body>();
    BoxCollider& collider = *box.get<BoxCollider>();
    // A velocity that is not the default shows that a refused call keeps the old value instead of
    // resetting it.
    body.setVelocity({1, 2});
    LogCapture log;
    body.setVelocity({notANumber, 0});
    body.setAngularVelocity(infinite);
    body.setMass(notANumber);
    body.setGravityScale(notANumber);
    body.applyImpulse({0, infinite});
    body.applyForce({notANumber, 0});
    body.moveTo({infinite, 0});
    collider.setSize({1e30f, 1});
    collider.setOffset({0, notANumber});
    // There is one warning for each of the nine calls above; unlike queries, setters are not
    // limited to one per cause.
    EXPECT_EQ(log.count(LogLevel::Warning), 9);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Body.setVelocity on 'Box'"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "BoxCollider.setSize on 'Box'"));
    EXPECT_EQ(body.velocity(), (Vec2{1, 2}));
    EXPECT_EQ(body.mass(), 1.0f);
    EXPECT_EQ(body.gravityScale(), 1.0f);
    EXPECT_EQ(collider.size(), (Vec2{1, 1}));
    EXPECT_EQ(collider.offset(), (Vec2{0, 0}));
    app.frames(3); // the simulation never saw them
    EXPECT_TRUE(std::isfinite(box.position().x) && std::isfinite(box.position().y));
    EXPECT_TRUE(std::isfinite(body.angularVelocity()));
}

TEST(PhysicsInputChecks, ScenesWithCollidersOrPositionsBeyondThePhysicalRangeAreRefused) {
    Application app;
    // The scene texts name collider types, so these must be registered before compiling; otherwise
    // a case could fail for an unknown type instead of its value.
    registerPhysicsComponents();
    struct Case {
        const char* json;
        const char* field;
    };
    const std::vector<Case> cases = {
        {R"([{"name":"A","components":[{"type":"BoxCollider","fields":{"size":[1e30,1]}}]}])", "field 'size'"},
        {R"([{"name":"A","components":[{"type":"BoxCollider","fields":{"offset":{"x":0,"y":-2e6}}}]}])",
         "field 'offset'"},
        {R"([{"name":"A","components":[{"type":"CircleCollider","fields":{"radius":1e7}}]}])", "field 'radius'"},
        {R"([{"name":"A","components":[{"type":"EdgeCollider","fields":{"points":[[0,0],[1e9,0]]}}]}])",
         "field 'points'"},
        {R"([{"name":"A","transform":{"position":[1e30,0,0]}}])", "field 'transform.position'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            (void)SceneBlueprint::compileText(c.json, SceneBlueprint::Kind::Scene, "scenes/Far.json", ".");
            // Reached when compiling did not throw, which means that the bad value was let
            // through.
            ADD_FAILURE() << "accepted";
        } catch (const LoadError& e) {
            std::string msg = e.what();
            // The message has to lead an author to the mistake, so file, object and field are
            // checked separately.
            EXPECT_NE(msg.find("scenes/Far.json"), std::string::npos) << msg;
            EXPECT_NE(msg.find("object 'A'"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.field), std::string::npos) << msg;
        }
    }
    // Large but sensible values load.
    EXPECT_NO_THROW((void)SceneBlueprint::compileText(
        R"([{"name":"A","transform":{"position":[5000,-200,0]},"components":[{"type":"BoxCollider","fields":{"size":[400,2]}}]}])",
        SceneBlueprint::Kind::Scene, "scenes/Wide.json", "."));
}
