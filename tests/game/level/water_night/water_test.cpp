// The water bodies: what the hero's entry sets, which leavers splash, the lower detector, buoyancy that
// only works while the hero is in, drowning, the bubble trail, the edge's draw order, the algae glow and
// the water look by quality level.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/data/curve.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/buoyancy.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/shape_view.hpp"
#include "engine/render/water_surface.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/water_night/algae_light.hpp"
#include "game/level/water_night/below_water_detector.hpp"
#include "game/level/water_night/bouyancy_controller.hpp"
#include "game/level/water_night/bubble_limiter.hpp"
#include "game/level/water_night/bubble_starter.hpp"
#include "game/level/water_night/check_if_bubbles_are_in_water.hpp"
#include "game/level/water_night/following_bubbles.hpp"
#include "game/level/water_night/out_water_workaround.hpp"
#include "game/level/water_night/water_check_enemies.hpp"
#include "game/level/water_night/water_depending_on_quality.hpp"
#include "game/level/water_night/water_script.hpp"
#include "game/level/water_night/water_view_detector.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// A template with nothing but a name is enough, since the tests read only how many splashes there
// are and where. Its copies are called "Splash(Clone)", the name that count() and named() look
// for.
constexpr const char* kSplash = R"({ "name": "Splash" })";

// The tests drive the water through its triggers: they put a body in or out with setPosition, run
// a few frames so that the contact is noticed, then read the global flags, the component or the
// objects that appeared.
class WaterTest : public gamekit::GameTest {
protected:
    // A water body tagged "Water" on the water layer: its trigger spans x -5..5, y -4..0.
    engine::Object& pool(const std::string& name = "Pool") {
        engine::Object& o = make(name);
        o.setTag("Water");
        o.setLayer(engine::Layers::index("Water"));
        auto& box = o.add<engine::BoxCollider>();
        box.setSize({10, 4});
        // A box 4 high, shifted down by 2, puts the surface at the object's own height and the
        // bottom 4 below it.
        box.setOffset({0, -2});
        box.setTrigger(true);
        return o;
    }
    // Something with a body that moves only where it is put.
    engine::Object& thing(const std::string& name, const std::string& tag, engine::Vec3 at, float gravity = 0) {
        engine::Object& o = make(name);
        o.setTag(tag);
        o.setPosition(at);
        // With the default gravity of 0 the thing stays where a test puts it. The buoyancy test
        // passes 1, because there it has to sink or float.
        o.add<engine::Body>().setGravityScale(gravity);
        o.add<engine::BoxCollider>().setSize({1, 1});
        return o;
    }
    // Looks at root objects with exactly this name. Objects waiting to be destroyed are skipped,
    // as they can still be in the list when the count is taken.
    int count(const std::string& name) {
        int n = 0;
        for (engine::Object* o : world().roots())
            if (o->name() == name && !o->pendingDestroy()) ++n;
        return n;
    }
    // Gives the first match, or null when there is none, so callers check count() before they use
    // the result.
    engine::Object* named(const std::string& name) {
        for (engine::Object* o : world().roots())
            if (o->name() == name && !o->pendingDestroy()) return o;
        return nullptr;
    }
};

// --- Entry and exit -------------------------------------------------------------------------------

TEST_F(WaterTest, TheHerosEntryWetsTheTorchUnlessKeptDryAndSetsWhetherItCanBeSwum) {
    struct Case {
        const char* name;
        bool notSwimmable;
        bool keepDry;
        bool wet;
    };
    const std::vector<Case> cases = {
        {"swimmable", false, false, true},
        {"not swimmable", true, false, true},
        {"torch kept dry", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gamekit::resetGlobals();
        // The flag starts at the opposite of what the water should set, so an entry that wrote
        // nothing would fail in every case.
        G::notSwimmable = !c.notSwimmable;
        G::torchKeepDry = c.keepDry;
        engine::Object& water = pool();
        water.add<game::WaterScript>().notSwimmable = c.notSwimmable;
        // At y 5 the one-unit box ends at 4.5, well above the surface at 0, so the dry state can
        // be checked first.
        engine::Object& hero = thing("Hero", "PlayerOne", {0, 5, 0});
        runFrames(2);
        EXPECT_FALSE(G::torchIsWet);
        hero.setPosition({0, -2, 0});
        runFrames(3);
        EXPECT_EQ(G::torchIsWet, c.wet);
        EXPECT_EQ(G::notSwimmable, c.notSwimmable);
        // The flags outlive the stay.
        hero.setPosition({0, 5, 0});
        runFrames(3);
        EXPECT_EQ(G::torchIsWet, c.wet);
        EXPECT_EQ(G::notSwimmable, c.notSwimmable);
        world().destroyAll();
        runFrames(1);
    }
}

// The last entry decides. The first pool spans x -5 to 5 and the second 15 to 25, and the hero
// stops at x 10, y 5 between them, outside both, so he has left one before he enters the other.
TEST_F(WaterTest, ANotSwimmableWaterThenASwimmableOneLeavesTheHeroSwimmable) {
    engine::Object& shallows = pool("Shallows");
    shallows.add<game::WaterScript>().notSwimmable = true;
    engine::Object& deep = pool("Deep");
    deep.setPosition({20, 0, 0});
    deep.add<game::WaterScript>().notSwimmable = false;
    // He is placed inside the first pool from the start, and that has to count as an entry too.
    engine::Object& hero = thing("Hero", "PlayerOne", {0, -2, 0});
    runFrames(3);
    EXPECT_TRUE(G::notSwimmable);
    hero.setPosition({10, 5, 0});
    runFrames(3);
    hero.setPosition({20, -2, 0});
    runFrames(3);
    EXPECT_FALSE(G::notSwimmable);
    hero.setPosition({10, 5, 0});
    runFrames(3);
    EXPECT_FALSE(G::notSwimmable) << "only entries change it";
}

TEST_F(WaterTest, WhatLeavesTheWaterSplashesHalfAUnitBelowUnlessARuleSparesIt) {
    struct Case {
        const char* name;
        const char* tag;
        const char* leaverName;
        bool splashes;
        std::function<void(game::WaterScript&)> setup;
    };
    // The two below-water flags weigh differently by leaver: the hero's splash is held back only
    // when both are set, while for another object somethingBelowWater alone is enough. Among
    // things tagged "Hurt" the name decides, since the log splashes and the mines do not. The
    // "(2)" in one mine's name means the rule can't rest on an exact match with the bare name.
    const std::vector<Case> cases = {
        {"the hero from shallow water", "PlayerOne", "Hero", true, {}},
        {"anything else", "Untagged", "Log", true, {}},
        {"a scene change under way", "PlayerOne", "Hero", false,
         [](game::WaterScript&) { G::gonnaChangeScene = true; }},
        {"a coin", "Coin", "Coin", false, {}},
        {"a vertical mine", "Hurt", "MineVertical (2)", false, {}},
        {"a fish patrol mine", "Hurt", "FishPatrolMine", false, {}},
        {"a harmful log", "Hurt", "Log", true, {}},
        {"deep water", "PlayerOne", "Hero", false, [](game::WaterScript& w) { w.deepWater = true; }},
        {"the hero, both below", "PlayerOne", "Hero", false,
         [](game::WaterScript& w) { w.playerBelowWater = w.somethingBelowWater = true; }},
        {"the hero, only he below", "PlayerOne", "Hero", true, [](game::WaterScript& w) { w.playerBelowWater = true; }},
        {"the hero, something else below", "PlayerOne", "Hero", true,
         [](game::WaterScript& w) { w.somethingBelowWater = true; }},
        {"another, something below", "Untagged", "Log", false,
         [](game::WaterScript& w) { w.somethingBelowWater = true; }},
        {"no splash template", "PlayerOne", "Hero", false, [](game::WaterScript& w) { w.splashOut = {}; }},
        {"the hero blinking", "PlayerOne", "Hero", false, [](game::WaterScript&) { G::playerIsBlinking = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gamekit::resetGlobals();
        engine::Object& water = pool();
        auto& script = water.add<game::WaterScript>();
        script.splashOut = gamekit::templateFrom(kSplash, "Test/Splash");
        engine::Object& leaver = thing(c.leaverName, c.tag, {1, -2, 0});
        runFrames(2);
        // Runs when the leaver is already in the water, just before it goes, so each case's
        // condition holds at the exit. Cases with an empty function skip it and keep the defaults.
        if (c.setup) c.setup(script);
        leaver.setPosition({3, 3, 0});
        runFrames(2);
        ASSERT_EQ(count("Splash(Clone)"), c.splashes ? 1 : 0);
        if (c.splashes) {
            const engine::Vec3 at = named("Splash(Clone)")->position();
            // The leaver goes from x 1 to (3, 3), so the splash at (3, 2.5) shows that the place
            // is taken from where it is after leaving, half a unit lower, not from where it was in
            // the water.
            EXPECT_EQ(at, (engine::Vec3{3, 2.5f, 0}));
        }
        world().destroyAll();
        runFrames(1);
    }
}

// The detector is a child of the pool and writes its findings to the WaterScript above it. The
// hero and other things have separate flags, and one leaving must not clear the other's.
TEST_F(WaterTest, TheLowerDetectorTellsTheWaterAboveWhoIsDeepInIt) {
    engine::Object& water = pool();
    auto& script = water.add<game::WaterScript>();
    engine::Object& below = make("Below", &water);
    // With a height of 2 the detector covers y -4 to -2, the lower half of the pool.
    below.setLocalPosition({0, -3, 0});
    auto& box = below.add<engine::BoxCollider>();
    box.setSize({10, 2});
    box.setTrigger(true);
    below.add<game::BelowWaterDetector>();
    engine::Object& hero = thing("Hero", "PlayerOne", {0, 5, 0});
    engine::Object& rock = thing("Rock", "Untagged", {3, 5, 0});
    runFrames(2);
    hero.setPosition({0, -3, 0});
    runFrames(2);
    EXPECT_TRUE(script.playerBelowWater);
    EXPECT_FALSE(script.somethingBelowWater);
    rock.setPosition({3, -3, 0});
    runFrames(2);
    EXPECT_TRUE(script.somethingBelowWater);
    hero.setPosition({0, 5, 0});
    runFrames(2);
    EXPECT_FALSE(script.playerBelowWater);
    // The rock is still down there, so only the hero's flag has dropped.
    EXPECT_TRUE(script.somethingBelowWater);

    // Without a water body above it the detector does nothing.
    engine::Object& lone = make("Lone");
    lone.setPosition({40, 0, 0});
    auto& loneBox = lone.add<engine::BoxCollider>();
    loneBox.setTrigger(true);
    lone.add<game::BelowWaterDetector>();
    // The hero moves into the lone detector, so its trigger does fire; it then has no WaterScript
    // to report to and must not log an error.
    hero.setPosition({40, 0, 0});
    engine::LogCapture log;
    runFrames(3);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

// --- Buoyancy -------------------------------------------------------------------------------------

TEST_F(WaterTest, ThingsInTheWaterFloatOnlyWhileTheHeroIsInIt) {
    struct Case {
        const char* name;
        engine::Vec2 size;
        bool heroIn;
        bool floats;
    };
    // No mass is set on the bodies, so the cases differ in area. At density 2 the boxes of 1, 1.2
    // and 0.6 units displace 2, 2.88 and 0.72, and the last is too little to lift its body.
    const std::vector<Case> cases = {
        {"a crate, hero in", {1, 1}, true, true},
        {"a crate, hero out", {1, 1}, false, false},
        {"a big enemy stand-in, hero in", {1.2f, 1.2f}, true, true},
        {"a small enemy stand-in, hero in: too heavy for its size", {0.6f, 0.6f}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& water = pool();
        auto& fluid = water.add<engine::Buoyancy>();
        fluid.setDensity(0);
        // Drag calms the bobbing, so the height read after four seconds is a settled one.
        fluid.setLinearDrag(4);
        water.add<game::BouyancyController>();
        engine::Object& floor = make("Floor");
        // The floor is 1 high and centred at -4.5, so its top lies at -4, level with the bottom of
        // the pool.
        floor.setPosition({0, -4.5f, 0});
        floor.add<engine::BoxCollider>().setSize({10, 1});
        // Starts resting on the floor: the centre is half its height above -4, which is -3.5 for
        // the crate and -3.7 for the small enemy. Width 1 also picks the "Crate" tag; the other
        // sizes are tagged "Enemy".
        engine::Object& floater = thing("Floater", c.size.x == 1 ? "Crate" : "Enemy", {0, -4 + c.size.y / 2, 0}, 1);
        floater.get<engine::BoxCollider>()->setSize(c.size);
        // The hero is held still in the water's far corner, or well out of it.
        engine::Object& hero = thing("Hero", "PlayerOne", c.heroIn ? engine::Vec3{4, -1, 0} : engine::Vec3{4, 5, 0});
        // Frozen, he is neither lifted by the fluid nor pushed by the floater, and would otherwise
        // drift out and change the density. setPosition still moves him later.
        hero.get<engine::Body>()->setConstraints(engine::BodyConstraints::FreezeAll);
        runSeconds(4);
        EXPECT_EQ(fluid.density(), c.heroIn ? 2.0f : 0.0f);
        const float y = floater.position().y;
        if (c.floats)
            EXPECT_GT(y, -1) << "at the surface";
        else
            EXPECT_NEAR(y, -4 + c.size.y / 2, 0.05f) << "on the floor";
        // Only a thing that has risen can show the sinking, so the second half is left to the
        // floating cases.
        if (c.heroIn && c.floats) {
            // He leaves: it sinks back.
            hero.setPosition({4, 5, 0});
            runSeconds(4);
            EXPECT_EQ(fluid.density(), 0.0f);
            EXPECT_NEAR(floater.position().y, -4 + c.size.y / 2, 0.05f);
        }
        world().destroyAll();
        runFrames(1);
    }
}

// --- Drowning -------------------------------------------------------------------------------------

TEST_F(WaterTest, AnEnemyThatTouchesWaterDrownsOneSecondLaterOnce) {
    struct Case {
        const char* name;
        bool leavesAtOnce;
        bool alreadyDead;
    };
    const std::vector<Case> cases = {
        {"stays in", false, false},
        {"leaves at once", true, false},
        {"already dead", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool();
        engine::Object& enemy = thing("Enemy", "Enemy", {0, 5, 0});
        auto& damage = enemy.add<game::EnemiesDamage>();
        damage.currentHealth = 3;
        damage.dead = c.alreadyDead;
        // The check is a child with its own trigger, so it travels with the enemy, while the
        // health it acts on belongs to the parent.
        engine::Object& check = make("WaterCheck", &enemy);
        check.add<engine::BoxCollider>().setTrigger(true);
        check.add<game::WaterCheckEnemies>();
        runFrames(2);
        enemy.setPosition({0, -2, 0});
        runFrames(2);
        if (c.leavesAtOnce) enemy.setPosition({0, 5, 0});
        // With the two frames before it this comes to about 0.93 s, just short of the second; the
        // next 0.2 s passes it.
        runSeconds(0.9);
        EXPECT_EQ(damage.currentHealth, 3.0f) << "not yet";
        runSeconds(0.2);
        // 3 - 1000 = -997. A second hit would give -1997, so the exact value also proves that the
        // damage came once.
        EXPECT_EQ(damage.currentHealth, c.alreadyDead ? 3.0f : -997.0f);
        EXPECT_TRUE(damage.dead);
        world().destroyAll();
        runFrames(1);
    }
}

// --- Bubbles --------------------------------------------------------------------------------------

TEST_F(WaterTest, OneBubbleTrailAtATimeGoneWhenTheHeadIsOutAndShrinkingAtTheLimit) {
    auto& pc = makeWith<game::PlayersController>("PlayersController");
    // With the controller's own update off, isOnWater keeps the value the test gives it.
    pc.setEnabled(false);
    pc.isOnWater = true;
    engine::Object& limit = make("Limit");
    limit.setPosition({0, 2, 0});
    limit.add<engine::BoxCollider>().setTrigger(true);
    limit.add<game::BubbleLimiter>();
    engine::Object& zone = make("Zone");
    auto& box = zone.add<engine::BoxCollider>();
    // The zone spans -3 to 3 both ways, so the hero waits outside at y 10 and is inside at y -1.
    box.setSize({6, 6});
    box.setTrigger(true);
    auto& starter = zone.add<game::BubbleStarter>();
    starter.bubblesFx = gamekit::templateFrom(R"({ "name": "Bubbles", "components": [
        {"type": "Particles", "fields": {"boundsSize": [0.5, 0.5]}}, {"type": "FollowingBubbles"},
        {"type": "CheckIfBubblesAreInWater"} ] })",
                                              "Test/Bubbles");
    engine::Object& hero = thing("Hero", "PlayerOne", {0, 10, 0});
    hero.add<game::PlayerOneScript>();
    runFrames(2);
    hero.setPosition({0, -1, 0});
    // Ten frames in the zone give the starter many chances to make a second trail, which it must
    // not take.
    runFrames(10);
    ASSERT_EQ(count("Bubbles(Clone)"), 1) << "one trail while he stays";
    engine::Object* trail = named("Bubbles(Clone)");
    EXPECT_EQ(trail->position(), (engine::Vec3{0, -1, 0}));
    auto* particles = trail->get<engine::Particles>();
    // The template lists no trigger colliders, so this one was added after the trail was made.
    ASSERT_EQ(particles->triggerColliders.size(), 1u);
    EXPECT_FALSE(trail->get<game::FollowingBubbles>()->shrinking);

    // Bubbles that reach the limit shrink away over their life.
    trail->setPosition({0, 2, 0});
    runFrames(1);
    // The pointer form of any_cast gives null when the field holds some other type, so the check
    // below must come before the curve is read.
    const auto* curve = std::any_cast<engine::Curve>(&particles->sizeOverLifetime);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->evaluate(0), 1.0f);
    EXPECT_EQ(curve->evaluate(1), 0.0f);

    // The head out of the water takes the trail; back in the zone a new one starts.
    pc.isOnWater = false;
    runFrames(2);
    EXPECT_EQ(count("Bubbles(Clone)"), 0);
    // The hero has not moved since he entered, so the new trail comes from his staying in the zone
    // and needs no fresh entry.
    pc.isOnWater = true;
    runFrames(2);
    EXPECT_EQ(count("Bubbles(Clone)"), 1);
}

// --- Draw order, view, algae, quality ------------------------------------------------------------

TEST_F(WaterTest, TheEdgeIsDrawnInFrontWhileTheHeroPassesAndBehindOneAndAHalfSecondsAfter) {
    engine::Object& shapeObject = make("Reeds");
    auto& shape = shapeObject.add<engine::ShapeView>();
    shape.sortingOrder = 13;
    engine::Object& edge = make("Edge");
    edge.add<engine::BoxCollider>().setTrigger(true);
    edge.add<game::OutWaterWorkaround>().objectToChangeLayerOrder = &shapeObject;
    engine::Object& hero = thing("Hero", "PlayerOne", {0, 5, 0});
    runFrames(2);
    hero.setPosition({0, 0, 0});
    runFrames(2);
    EXPECT_EQ(shape.sortingOrder, 21);
    hero.setPosition({0, 5, 0});
    runSeconds(1.4);
    EXPECT_EQ(shape.sortingOrder, 21);
    runSeconds(0.2);
    EXPECT_EQ(shape.sortingOrder, 13);
}

TEST_F(WaterTest, AlgaeSweepTheirRangeAfterARandomStartDelay) {
    // Fixes the random draw at 1, which makes the start delay one second and the times below
    // exact.
    engine::Random::global().scriptReals({1.0f});
    engine::Object& algae = make("Algae");
    auto& light = algae.add<engine::Light>();
    // The start value lies outside the sweep's range of 1.2 to 1.74, so the wait can't be mistaken
    // for part of the sweep.
    light.intensity = 0.5f;
    algae.add<game::AlgaeLight>();
    runSeconds(0.95);
    EXPECT_EQ(light.intensity, 0.5f) << "still waiting";
    runSeconds(1.05); // one second into the first sweep, halfway up
    // The range is 0.54 wide and takes two seconds each way, so one second in the light is at 1.2
    // + 0.27 = 1.47.
    EXPECT_NEAR(light.intensity, 1.2f + 0.5f * 0.54f, 0.02f);
    runSeconds(1.0); // the top
    EXPECT_NEAR(light.intensity, 1.74f, 0.02f);
    runSeconds(1.0); // halfway back down
    EXPECT_NEAR(light.intensity, 1.47f, 0.02f);
    // Disabled, it stops where it was.
    algae.get<game::AlgaeLight>()->setEnabled(false);
    // Taken after disabling, in the middle of a downward sweep, where one more second would have
    // changed it clearly.
    const float held = light.intensity;
    runSeconds(1);
    EXPECT_EQ(light.intensity, held);
}

// Levels 0 and 1 share the low material, 2 takes the medium one and 3 the high one, with deepWater
// choosing the deep version of each. Refraction is 256 at the low levels and 512 from level 2 up;
// the reflection gets a fixed size only at level 3.
TEST_F(WaterTest, TheWaterLookFollowsTheQualityLevel) {
    struct Case {
        int level;
        bool deep;
        int refraction;
        bool reflectionFixed;
        const char* material;
    };
    const std::vector<Case> cases = {
        {0, false, 256, false, "low"},    {1, false, 256, false, "low"},    {2, false, 512, false, "medium"},
        {3, false, 512, true, "high"},    {0, true, 256, false, "lowDeep"}, {2, true, 512, false, "mediumDeep"},
        {3, true, 512, true, "highDeep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.deep ? " deep" : ""));
        // Set before the water is made, as the look is applied in the one frame that follows.
        app.module<engine::Quality>().setLevel(c.level);
        engine::Object& o = make("Water");
        auto& mesh = o.add<engine::MeshView>();
        // Setting slot 1 gives the mesh two slots, so the test can see that the chosen material
        // goes into both of them.
        mesh.setMaterial(1, nullptr);
        auto& surface = o.add<engine::WaterSurface>();
        auto& look = o.add<game::WaterDependingOnQuality>();
        look.deepWater = c.deep;
        for (const char* n : {"low", "medium", "high", "lowDeep", "mediumDeep", "highDeep"}) {
            // Each material is named after the field it goes into, so the name found on the mesh
            // tells which field was picked.
            auto m = std::make_shared<engine::Material>(n);
            const std::string name = n;
            if (name == "low") look.lowWaterMaterial = m;
            if (name == "medium") look.mediumWaterMaterial = m;
            if (name == "high") look.highWaterMaterial = m;
            if (name == "lowDeep") look.lowDeepWaterMaterial = m;
            if (name == "mediumDeep") look.mediumDeepWaterMaterial = m;
            if (name == "highDeep") look.highDeepWaterMaterial = m;
        }
        runFrames(1);
        EXPECT_TRUE(surface.refractionFixedSize);
        EXPECT_EQ(surface.refractionSize, c.refraction);
        EXPECT_EQ(surface.reflectionFixedSize, c.reflectionFixed);
        ASSERT_EQ(mesh.materials.size(), 2u);
        for (const auto& slot : mesh.materials)
            EXPECT_EQ(slot->name(), c.material);
        world().destroyAll();
        runFrames(1);
    }
}

// The object has a surface but no MeshView. Once the surface is ready its settings are still
// applied, and the missing mesh is reported by a single error.
TEST_F(WaterTest, TheWaterLookWaitsForTheSurfaceAndNamesAMissingMesh) {
    engine::Object& o = make("Water");
    auto& surface = o.add<engine::WaterSurface>();
    auto& look = o.add<game::WaterDependingOnQuality>();
    look.lowWaterMaterial = std::make_shared<engine::Material>("low");
    surface.modulesInitialised = false;
    // Called directly while the surface is marked as not ready, to show that the call leaves it
    // alone. The frame below makes the change without another call from the test.
    look.ChangeAccording();
    EXPECT_FALSE(surface.refractionFixedSize) << "before the surface is ready nothing changes";
    // Opened after the direct call, so the one error counted belongs to the frame that follows.
    engine::LogCapture log;
    runFrames(1);
    EXPECT_TRUE(surface.refractionFixedSize);
    ASSERT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("MeshRenderer component not found!"));
}

TEST_F(WaterTest, TheWatersGlintsShowOnlyWhileItIsOnScreen) {
    engine::Object& glints = make("Glints");
    glints.setOwnActive(false);
    engine::Object& surface = make("Surface");
    auto& detector = surface.add<game::WaterViewDetector>();
    detector.visibleGO = &glints;
    // The visibility hooks are called by hand, so the test needs no camera or drawing.
    detector.becameVisible();
    EXPECT_TRUE(glints.ownActive());
    detector.becameInvisible();
    EXPECT_FALSE(glints.ownActive());
    world().destroy(&glints);
    runFrames(1);
    detector.becameVisible(); // gone at teardown: no failure
}

} // namespace
