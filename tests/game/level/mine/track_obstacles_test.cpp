// The obstacles along the shipped Map05's mine line: the rock group, the crystals, the breakable rail
// and the enemy under the trolley, and what the trap-reset pulse brings back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/edge_collider.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/physics/surface_drive.hpp"
#include "engine/render/light.hpp"
#include "engine/render/shape_view.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/mine/add_force.hpp"
#include "game/level/mine/break_rail_way.hpp"
#include "game/level/mine/crystal_crash.hpp"
#include "game/level/mine/railway.hpp"
#include "game/level/mine/rock_explode.hpp"
#include "game/level/mine/trolley.hpp"
#include "game/level/mine/trolley_enemies_explode.hpp"
#include "game/level/mine/trolley_grabber.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The tests work on the shipped map but mostly call the trigger methods themselves, handing them
// the trolley's box collider, so nothing has to drive along the line. Two game-wide flags steer
// the outcome: whether the hero rides the trolley, and the trap-reset flag raised by pulse(). An
// obstacle is broken first, then a pulse is sent, then the scene is compared with its state
// before.
class TrackObstaclesTest : public gamekit::GameTest {
protected:
    // Also called from inside a test to get a freshly loaded map between two cases.
    void SetUp() override {
        world().loadNow("Map05");
        runFrames(2);
        if (engine::Object* rock = world().findByName("FallingRock")) fallingRock = rock;
    }

    engine::Object& named(const char* name) {
        engine::Object* o = world().findByName(name);
        EXPECT_TRUE(o) << name;
        return *o;
    }
    engine::Object& trolley() { return world().findFirst<game::Trolley>()->object(); }
    engine::Collider& cart() { return *trolley().get<engine::BoxCollider>(); }
    // Boards the hero without a contact: the detection flag is set first and the grabber's own
    // handler is then called with the hero's object.
    void board() {
        auto& grabber = *trolley().get<game::TrolleyGrabber>();
        grabber.playerDetected = true;
        grabber.HandlePlayerOnPlatform(world().findFirst<game::PlayerOneScript>()->object());
        runFrames(1);
    }
    // Counts sprites whose object has the name, so an object without a SpriteView is not seen.
    // Instantiated templates carry the suffix "(Clone)", which callers have to include.
    int countNamed(const std::string& name) {
        int n = 0;
        for (engine::SpriteView* v : world().findAll<engine::SpriteView>())
            if (v->object().name() == name) ++n;
        return n;
    }
    // Holds the reset flag up for two frames and then runs one more with it down, so that the
    // scene has seen both states before the caller looks at it.
    void pulse() {
        G::ResetTrapsNThings = true;
        runFrames(2);
        G::ResetTrapsNThings = false;
        runFrames(1);
    }

    // A reference that turns false when the rock is destroyed, so a test can ask whether there is
    // still one to remove.
    engine::Ref<engine::Object> fallingRock;
};

TEST_F(TrackObstaclesTest, OnlyTheRiddenTrolleyBurstsTheRocks) {
    auto& rocks = *named("MineRocks").get<game::RockExplode>();
    // The group destroys itself when it bursts; this reference tells that without touching the
    // dead object.
    engine::Ref<engine::Object> group = &named("MineRocks");
    rocks.triggerBegin(cart());
    runFrames(1);
    EXPECT_TRUE(group) << "an empty trolley";
    board();
    engine::LogCapture log;
    // The hero boards while the cart is already inside the trigger, so no new begin comes. The
    // burst has to follow from the stay call.
    rocks.triggerStay(cart());
    runFrames(1);
    EXPECT_FALSE(group);
    EXPECT_EQ(countNamed("Pebble(Clone)"), 3);
    for (game::AddForce* push : world().findAll<game::AddForce>()) {
        EXPECT_EQ(push->object().name(), "Pebble(Clone)");
        EXPECT_LE(push->dirX, 0);
        EXPECT_GE(push->dirY, 0);
        EXPECT_LE(push->dirY, 5);
    }
    EXPECT_TRUE(log.contains("The rocks on the line burst"));
}

TEST_F(TrackObstaclesTest, ARockGroupWithoutPebblesOnlyDisappears) {
    auto& rocks = *named("MineRocks").get<game::RockExplode>();
    // With an empty list there is nothing to spawn, yet the group itself still has to go.
    rocks.pebbles.clear();
    engine::Ref<engine::Object> group = &named("MineRocks");
    rocks.Explode();
    runFrames(1);
    EXPECT_FALSE(group);
    EXPECT_EQ(countNamed("Pebble(Clone)"), 0);
}

TEST_F(TrackObstaclesTest, PebblesFlyLeftAndUpWithinFive) {
    // The scripted numbers are used up in order, three for one pebble: -5, 5, 5 become dirX, dirY
    // and torque of the first, and 0, 0, 0 those of the second. Together they cover both ends of
    // the ranges.
    engine::Random::global().scriptReals({-5, 5, 5, 0, 0, 0});
    engine::Object& pebble = make("Pebble");
    pebble.add<engine::Body>();
    auto& push = pebble.add<game::AddForce>();
    runFrames(1);
    EXPECT_FLOAT_EQ(push.dirX, -5);
    EXPECT_FLOAT_EQ(push.dirY, 5);
    EXPECT_FLOAT_EQ(push.torque, 5);
    // Made only after the first pebble has run its frame, so the two cannot mix up their shares of
    // the scripted numbers.
    engine::Object& other = make("Pebble2");
    other.add<engine::Body>();
    auto& still = other.add<game::AddForce>();
    runFrames(1);
    EXPECT_FLOAT_EQ(still.dirX, 0);
    EXPECT_FLOAT_EQ(still.dirY, 0);
    EXPECT_FLOAT_EQ(still.torque, 0);
}

TEST_F(TrackObstaclesTest, CrystalsShatterAndOnlyThePermanentOneComesBack) {
    // The shard count is what a single break yields: two for the blue crystal, one for the red.
    struct Case {
        const char* name;
        bool permanent;
        int shards;
    };
    for (Case c : {Case{"CrystalBlue", true, 2}, Case{"CrystalRed", false, 1}}) {
        SCOPED_TRACE(c.name);
        // Reloads the map, so the second case starts with unbroken crystals and an empty trolley.
        SetUp();
        // The red crystal is destroyed by its break, so its fate is read through a reference that
        // may turn false.
        engine::Ref<engine::Object> crystal = &named(c.name);
        auto& crash = *crystal->get<game::CrystalCrash>();
        crash.triggerBegin(cart());
        EXPECT_TRUE(crystal->get<engine::SpriteView>()->enabled()) << "an empty trolley";
        board();
        crash.triggerBegin(cart());
        runFrames(1);
        EXPECT_EQ(countNamed("CrystalShard(Clone)"), c.shards);
        EXPECT_EQ(static_cast<bool>(crystal), c.permanent);
        if (c.permanent) {
            // The permanent crystal stays in the scene and is merely switched off: sprite,
            // collider and light. That leaves something for the pulse to switch on again.
            EXPECT_FALSE(crystal->get<engine::SpriteView>()->enabled());
            EXPECT_FALSE(crystal->get<engine::PolygonCollider>()->enabled());
            EXPECT_FALSE(crystal->findInChildren<engine::Light>()->enabled());
            crash.Break(); // a second break before the respawn: its shards go with the same pulse
        }
        pulse();
        // The blue crystal's shards from both breaks are gone after the pulse, while the single
        // shard of the destroyed red one outlasts it.
        EXPECT_EQ(countNamed("CrystalShard(Clone)"), c.permanent ? 0 : c.shards);
        if (c.permanent) {
            EXPECT_TRUE(crystal->get<engine::SpriteView>()->enabled());
            EXPECT_TRUE(crystal->get<engine::PolygonCollider>()->enabled());
            EXPECT_TRUE(crystal->findInChildren<engine::Light>()->enabled());
            EXPECT_TRUE(crash.tmpParts.empty());
        }
        // This flag belongs to the whole game and not to the map, so reloading alone is not relied
        // on to clear it. Left set, it could make the next case's empty trolley count as ridden.
        G::playerOnTrolley = false;
    }
}

TEST_F(TrackObstaclesTest, AHarmfulFallBreaksTheRailOnceAndThePulseMendsIt) {
    engine::Object& piece = named("RailBreak");
    auto& breaker = *piece.get<game::BreakRailWay>();
    // True only when the five components are enabled and the piece can break again, so a pulse
    // that mends just some of them fails the test. In the other direction, a false result shows no
    // more than that at least one of the six is off.
    auto whole = [&] {
        return piece.get<engine::EdgeCollider>()->enabled() && piece.get<engine::BoxCollider>()->enabled() &&
               piece.get<game::Railway>()->enabled() && piece.get<engine::SurfaceDrive>()->enabled() &&
               piece.get<engine::ShapeView>()->enabled() && breaker.breakable;
    };
    auto debris = [&] { return countNamed("RailDebrisA(Clone)") + countNamed("RailDebrisB(Clone)"); };
    EXPECT_TRUE(whole());
    // The shipped rock drops on it at the start.
    engine::LogCapture log;
    // Waits at most 120 frames, two seconds at 60 frames a second, and stops as soon as the rail
    // gives way. If the rock missed, the loop would simply run out and the next expectation would
    // fail.
    for (int i = 0; i < 120 && breaker.breakable; ++i)
        runFrames(1);
    EXPECT_FALSE(whole());
    EXPECT_TRUE(log.contains("The rail 'RailBreak' breaks"));
    runSeconds(1); // the rock falls on through the gap
    // Taken after the rock has passed, as the figure that the repeated break must leave unchanged.
    const int n = debris();
    EXPECT_GE(n, 5);
    EXPECT_LE(n, 10);
    // Hit again while broken: no more debris.
    breaker.Break();
    runFrames(1);
    EXPECT_EQ(debris(), n);
    pulse();
    EXPECT_TRUE(whole());
    EXPECT_EQ(debris(), 0);
    // A pulse with nothing broken only keeps the piece whole.
    pulse();
    EXPECT_TRUE(whole());
}

TEST_F(TrackObstaclesTest, DebrisCountsCoverFiveToTen) {
    // The rock would otherwise break the rail by itself, and a rail already broken sheds no more
    // debris, so the forced count would not be met.
    if (fallingRock) world().destroy(fallingRock.get());
    runFrames(1);
    auto& breaker = *named("RailBreak").get<game::BreakRailWay>();
    for (int forced : {5, 10}) {
        // The scripted integer becomes the number of pieces; 5 and 10 are the two ends of the
        // range.
        engine::Random::global().scriptIntegers({forced});
        breaker.Break();
        EXPECT_EQ(breaker.tmpBrokenRailwayParts.size(), static_cast<size_t>(forced));
        // Mends the rail, since the second round's Break needs a whole piece to act on.
        pulse();
    }
}

TEST_F(TrackObstaclesTest, TheTrolleyHitsEnemiesOnly) {
    auto& hit = *trolley().get<game::TrolleyEnemiesExplode>();
    EXPECT_FLOAT_EQ(hit.attackDamage, 30);
    engine::Object& goblin = named("MineGoblin");
    auto& health = *goblin.get<game::EnemiesDamage>();
    // Compared relative to this value, so the test does not depend on the goblin's health in the
    // map.
    const float before = health.currentHealth;
    engine::Object& notAnEnemy = make("Crate");
    // The crate can lose health but is no enemy. Its 10 points would not survive a hit of 30, so
    // an unchanged value shows that having the damage component is not enough.
    notAnEnemy.add<game::EnemiesDamage>().currentHealth = 10;
    auto& goblinCollider = *goblin.get<engine::BoxCollider>();
    hit.triggerBegin(goblinCollider);
    EXPECT_FLOAT_EQ(health.currentHealth, before - 30);
    auto& crate = notAnEnemy.add<engine::BoxCollider>();
    hit.triggerBegin(crate);
    EXPECT_FLOAT_EQ(notAnEnemy.get<game::EnemiesDamage>()->currentHealth, 10);
}

// The ridden trolley carries the hero's colliders as well as its own, and several of them meet one enemy:
// that is one run-over, not one per collider.
TEST_F(TrackObstaclesTest, AnEnemyIsHitOncePerTouchWhateverPartOfTheTrolleyMeetsIt) {
    auto& hit = *trolley().get<game::TrolleyEnemiesExplode>();
    engine::Object& goblin = named("MineGoblin");
    auto& health = *goblin.get<game::EnemiesDamage>();
    // High enough for two hits: 100 - 30 = 70 after the first touch and 70 - 30 = 40 after the
    // second.
    health.currentHealth = 100;
    auto& goblinCollider = *goblin.get<engine::BoxCollider>();
    // One step is a begin or an end of contact and the health expected after it. The number of
    // touching parts runs 1, 2, 3, 2, 1, 2, 1, 0 and then 1 again. Damage falls due only when it
    // rises from 0, which happens at the first and at the last step.
    struct Step {
        bool begins;
        float healthAfter;
    };
    // Three parts touch, two let go, one more touches, the last two let go, then a new touch once the
    // enemy's hit cool-down is over.
    for (Step s : {Step{true, 70}, Step{true, 70}, Step{true, 70}, Step{false, 70}, Step{false, 70}, Step{true, 70},
                   Step{false, 70}, Step{false, 70}, Step{true, 40}}) {
        // The last step is picked out by its expected health. Without the wait the enemy's own
        // cool-down could swallow the hit, and the test could not tell that from a wrong contact
        // count.
        if (s.begins && s.healthAfter == 40) runSeconds(0.6);
        if (s.begins)
            hit.triggerBegin(goblinCollider);
        else
            hit.triggerEnd(goblinCollider);
        EXPECT_FLOAT_EQ(health.currentHealth, s.healthAfter);
    }
}

TEST_F(TrackObstaclesTest, TheArmourlessBodyTakesTheSeatOfTheRiddenTrolley) {
    board();
    engine::Object& armoured = world().findFirst<game::PlayerOneScript>()->object();
    // The seat is emptied while the trolley still counts as ridden, which is the state the new
    // body has to recognise.
    world().destroy(&armoured);
    engine::Object* naked = engine::instantiate(world(), "Hero/PlayerOneNaked", armoured.position());
    ASSERT_TRUE(naked);
    runFrames(2);
    // The new body must sit on the trolley as part of it: child of the trolley, at its origin,
    // without a Body of its own, and with its collider belonging to the trolley's body.
    EXPECT_EQ(naked->parent(), &trolley());
    EXPECT_LT(naked->localPosition().length(), 1e-3f);
    EXPECT_FALSE(naked->get<engine::Body>());
    EXPECT_EQ(naked->get<engine::Collider>()->body(), trolley().get<engine::Body>());
    G::playerOnTrolley = false;
}

} // namespace
