// Crushers, blades and falling rocks through real frames and contacts: each mover's cycle at chosen times,
// the crushing block's landing and harm zone, the stalactite's draw, the spikes' bounded rise, the rock
// stream and the reset pulse, the small-rock pool at its limit and the column's impact classes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/crushers/change_to_hurt_smashing_area.hpp"
#include "game/level/crushers/columns_moving.hpp"
#include "game/level/crushers/guillotin.hpp"
#include "game/level/crushers/mini_rock_spawner_activator.hpp"
#include "game/level/crushers/moving_ground_up_to_down.hpp"
#include "game/level/crushers/rock_spawner.hpp"
#include "game/level/crushers/smashing_object.hpp"
#include "game/level/crushers/soil_spikes.hpp"
#include "game/level/crushers/stalactite.hpp"
#include "game/level/hazards/giant_rock.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Each helper builds its object in the world of the base fixture and returns a reference into it.
// The world owns the object, so a test that loops over cases must destroy what it placed before
// the next round.
class CrusherTest : public gamekit::GameTest {
protected:
    // An object placed from a template written here, so that its fields go through the scene loader.
    engine::Object& place(const std::string& json, engine::Vec3 at = {}) {
        engine::Object* o = engine::instantiate(world(), gamekit::templateFrom(json, "Test/Crusher"), at);
        EXPECT_NE(o, nullptr);
        return *o;
    }
    // `at` is the centre of the box, so a floor of height 1 placed at y -0.5 has its top at
    // exactly 0, the level from which the landing heights below are worked out.
    engine::Object& ground(engine::Vec3 at, engine::Vec2 size) {
        engine::Object& o = make("Ground");
        o.setTag("Ground");
        // Tag and layer are set separately because they are separate lookups: the block's zone,
        // for one, lists its ground by layer in `groundLayer`.
        o.setLayer(engine::Layers::index("Ground"));
        o.setPosition(at);
        o.add<engine::BoxCollider>().setSize(size);
        return o;
    }
    // A still body on the hero's layer, tagged as the hero.
    engine::Object& heroStandIn(engine::Vec3 at) {
        // With no gravity and all constraints frozen the body stays where a test puts it, so
        // contacts come from the mover alone. The box is 1.2 high: centred at y 0.6 it stands on 0
        // and ends at 1.2.
        engine::Object& o = make("PlayerOneParent");
        o.setTag("PlayerOne");
        o.setLayer(engine::Layers::index("Player"));
        o.setPosition(at);
        auto& b = o.add<engine::Body>();
        b.setGravityScale(0);
        b.setConstraints(engine::BodyConstraints::FreezeAll);
        o.add<engine::BoxCollider>().setSize({0.6f, 1.2f});
        return o;
    }
    // Runs until the game clock reads `t` seconds.
    void runTo(double t) {
        // The time is absolute, not a span, and a time already past runs no frame, so callers must
        // ask for rising times. The small margin lets a clock whose summed frame steps end a hair
        // below `t` count as arrived instead of running one frame more.
        while (world().clock().gameTime() < t - 1e-6)
            runFrames(1);
    }
};

// Both distances count from the starting height, so the travel between the ends is 3 + 3 = 6. For
// example, the top pause ends at 2.5 s, so at 3.5 s the piston is at 3 - 1 = 2; the bottom pause
// ends at 9.5 s, so at 10 s it is at -3 + 0.5 * 2 = -2.
TEST_F(CrusherTest, PistonWithTheDefaultsRisesPausesSinksBelowItsStartAndPauses) {
    engine::Object& piston = place(R"({"name": "Piston", "components": [{"type": "SmashingObject", "fields": {
        "upVelocity": 2, "downVelocity": 1, "upDistance": 3, "downDistance": 3, "timeAtTop": 1, "timeAtBottom": 1}}]})");
    struct At {
        double t;
        float y;
    };
    // Up 3 at 2/s (1.5 s), 1 s at the top, down 6 at 1/s, 1 s at the bottom, up again.
    const std::vector<At> table = {{0.75, 1.5f}, {1.5, 3}, {2.4, 3}, {3.5, 2},  {8.5, -3},
                                   {9.4, -3},    {10, -2}, {11, 0},  {11.5, 1}, {12, 2}};
    for (const At& a : table) {
        runTo(a.t);
        // Each pause ends a frame late, so the later rows lag by a few frames.
        EXPECT_NEAR(piston.position().y, a.y, a.t < 9 ? 0.06f : 0.15f) << "at " << a.t << " s";
        EXPECT_EQ(piston.position().x, 0.0f);
    }
}

// With 1 s at the top, the two opening pauses end at 2 s; the drop of 2 at 4/s takes 0.5 s, which
// gives the bottom at 2.5 s used below.
TEST_F(CrusherTest, GuillotineDropsRisesAndStartsItsRisingSoundsAfterTheRoundedBottomTime) {
    struct Case {
        float timeAtBottom;
        double soundDelay;
    };
    // The two halves tell the rounding rule apart: 2.5 and 1.5 both give 2, as rounding a half to
    // the even number does, while rounding halves up would give 3 and 2. The sounds therefore
    // start 0.5 s before the rise in the first case and 0.5 s after it in the second.
    for (const Case& c : std::vector<Case>{{2.5f, 2}, {1.5f, 2}}) {
        SCOPED_TRACE(c.timeAtBottom);
        engine::Object& blade = place(R"({"name": "Blade", "components": [
            {"type": "SoundSource", "fields": {"clip": {"asset": "Audio/crusherLand"}}},
            {"type": "Guillotin", "fields": {"movSpeedDown": 4, "movSpeedUp": 1, "movRangeMax": 0, "movRangeMin": -2,
             "timeAtTop": 1, "timeAtBottom": )" +
                                      std::to_string(c.timeAtBottom) +
                                      R"(, "audioSBladeUp": {"ref": "Blade/Up", "component": "SoundSource"},
             "GuillotineChop": {"ref": "Blade/Chop", "component": "SoundSource"}}}],
            "children": [{"name": "Up", "components": [{"type": "SoundSource", "fields": {"clip": {"asset": "Audio/crusherLand"}}}]},
                         {"name": "Chop", "components": [{"type": "SoundSource", "fields": {"clip": {"asset": "Audio/crusherLand"}}}]}]})");
        auto& g = *blade.get<game::Guillotin>();
        engine::SoundSource& up = *g.audioSBladeUp;
        engine::SoundSource& chop = *g.GuillotineChop;
        // The clock runs on from one case to the next, so every time in the loop is counted from
        // the moment this blade was placed.
        const double t0 = world().clock().gameTime();
        // It starts as if it had just risen to the top: two pauses there before the first drop.
        runTo(t0 + 1.9);
        EXPECT_EQ(blade.localPosition().y, 0.0f) << "it waits at the top first";
        EXPECT_FALSE(chop.isPlaying());
        runTo(t0 + 2.3);
        EXPECT_TRUE(chop.isPlaying());
        EXPECT_NEAR(blade.localPosition().y, -1.1f, 0.15f);
        runTo(t0 + 2.6);
        // The comparison is exact because the drop must stop on `movRangeMin` itself, without
        // overshooting by part of a frame's step.
        EXPECT_EQ(blade.localPosition().y, -2.0f);
        // At the bottom at about 2.5 s; the rising sounds start whole seconds later.
        runTo(t0 + 2.5 + c.soundDelay - 0.1);
        EXPECT_FALSE(up.isPlaying());
        runTo(t0 + 2.5 + c.soundDelay + 0.1);
        EXPECT_TRUE(up.isPlaying());
        // The bottom pause ends at 2.5 + `timeAtBottom`; one second more at 1/s lifts the blade
        // from -2 to -1, with 0.05 s allowed for pauses that end a little late.
        runTo(t0 + 2.55 + c.timeAtBottom + 1);
        EXPECT_NEAR(blade.localPosition().y, -1.0f, 0.1f) << "rising at 1/s after its pause";
        // The next case places another object named Blade whose references are the paths Blade/Up
        // and Blade/Chop, so this one has to be gone before they are looked up.
        world().destroy(&blade);
        runFrames(1);
    }
}

class BlockTest : public CrusherTest {
protected:
    // The block is 1 high, so on a floor whose top is 0 it rests at y 0.5. The zone's 1.4 by 1.6
    // box is turned by a quarter, which makes it 1.6 wide and 1.4 high: it spans from 1.95 to 0.55
    // below the block's centre. The default `goDownTime` of 3 s is longer than any of the falls
    // onto a floor tested here.
    engine::Object& block(float y, float goDownTime = 3) {
        return place(R"({"name": "Block", "layer": "Ground", "components": [
            {"type": "Body", "fields": {"bodyType": "Kinematic", "kinematicContacts": true}},
            {"type": "BoxCollider", "fields": {"size": [2, 1]}},
            {"type": "SoundSource", "fields": {"clip": {"asset": "Audio/crusherLand"}}},
            {"type": "MovingGroundUpToDown", "fields": {"goUpTime": 1, "goDownTime": )" +
                         std::to_string(goDownTime) + R"(, "stopDuration": 1, "groundWaitDuration": 1,
             "shakeRadius": 3, "playerLayer": ["Player"]}}],
            "children": [{"name": "Zone", "tag": "ChangeToHurt", "transform": {"position": [0, -1.25], "rotation": -90},
              "components": [{"type": "BoxCollider", "fields": {"size": [1.4, 1.6], "isTrigger": true}},
                             {"type": "ChangeToHurtSmashingArea", "fields": {"raycastLength": 1, "groundLayer": ["Ground"]}}]}]})",
                     {0, y, 0});
    }
};

// The block does not return to its starting height. It rises for `goUpTime` from where it landed,
// 0.5 + 2 = 2.5, so the second fall is 2 long and takes 1 s, against 2.5 and 1.25 s for the first.
TEST_F(BlockTest, TheBlockLandsWaitsRisesWaitsAndSinksAgain) {
    ground({0, -0.5f, 0}, {10, 1});
    engine::Object& b = block(3);
    auto& m = *b.get<game::MovingGroundUpToDown>();
    struct At {
        double t;
        float y;
        // These flags are not exclusive: during the wait in the air `isMovingUp` and
        // `isWaitingInAir` are both true, as the row at 3.4 s shows, and while sinking all three
        // are false.
        bool waitingAfterGround, movingUp, waitingInAir;
    };
    // Down 2.5 at 2/s: lands at 1.25 s; waits 1 s; up 2 in 1 s; waits 1 s (still "moving up"); down again,
    // landing at 5.25 s.
    const std::vector<At> table = {{0.5, 2, false, false, false}, {1.5, 0.5f, true, false, false},
                                   {2.5, 1, false, true, false},  {3.4, 2.5f, false, true, true},
                                   {4.5, 2, false, false, false}, {5.5, 0.5f, true, false, false}};
    for (const At& a : table) {
        runTo(a.t);
        SCOPED_TRACE(a.t);
        EXPECT_NEAR(b.position().y, a.y, 0.1f);
        EXPECT_EQ(m.isWaitingAfterGround, a.waitingAfterGround);
        EXPECT_EQ(m.isMovingUp, a.movingUp);
        EXPECT_EQ(m.isWaitingInAir, a.waitingInAir);
    }
}

TEST_F(BlockTest, ALandingShakesAndSoundsOnlyWithTheHeroWithinTheRadius) {
    // The radius is 3, so one hero is inside it and one outside. Even the nearer one, whose box
    // starts at x 1.7, is clear of the block, which ends at x 1, so the fall itself is the same in
    // both cases.
    for (float heroX : {2.0f, 6.0f}) {
        SCOPED_TRACE(heroX);
        engine::Object& floor = ground({0, -0.5f, 0}, {20, 1});
        engine::Object& hero = heroStandIn({heroX, 0.6f, 0});
        engine::Object& b = block(1.5f);
        // From 1.5 the block falls 1 at 2/s and lands at 0.5 s, so the check comes during the 1 s
        // wait on the ground.
        runSeconds(0.6);
        // This has to hold before the sound is checked: silence with the distant hero proves
        // something only if the block did land.
        ASSERT_TRUE(b.get<game::MovingGroundUpToDown>()->isWaitingAfterGround);
        EXPECT_EQ(b.get<engine::SoundSource>()->isPlaying(), heroX < 3);
        for (engine::Object* o : {&floor, &hero, &b})
            world().destroy(o);
        runFrames(1);
    }
}

// Reaching the end of `goDownTime`, here 0.5 s, does not turn the block round; only a landing
// does. After 2 s at 2/s it is at -4, far below the -1 where its down time ran out.
TEST_F(BlockTest, ABlockWithoutGroundKeepsSinkingPastItsDownTime) {
    engine::Object& b = block(0, 0.5f);
    runSeconds(2);
    EXPECT_NEAR(b.position().y, -4, 0.1f);
    EXPECT_FALSE(b.get<game::MovingGroundUpToDown>()->isMovingUp);
}

TEST_F(BlockTest, TheZoneHurtsOnlyWhileSomethingStaysInItAndTheGroundIsClose) {
    ground({0, -0.5f, 0}, {10, 1});
    heroStandIn({0, 0.6f, 0});
    engine::Object& b = block(4);
    engine::Object& zone = *b.child(0);
    struct At {
        double t;
        const char* tag;
    };
    // The zone reaches the hero (top 1.2) once the block is below 3.15 (0.42 s); the ground is within the
    // ray's reach once the block is below 2.25 (0.88 s). It lands (1.75 s), waits, and rises from 2.75 s.
    const std::vector<At> table = {{0.3, "ChangeToHurt"}, {0.7, "ChangeToHurt"}, {1.0, "Hurt"}, {2.9, "ChangeToHurt"}};
    // Each early row tests one condition. At 0.3 s the block is at 3.4 and the zone's lower edge
    // at 1.45, above the hero. At 0.7 s it is at 2.6: the zone now overlaps the hero, but a ray of
    // 1 from the zone's centre at 1.35 ends at 0.35, short of the floor. At 1.0 s the centre is at
    // 0.75 and both conditions hold.
    for (const At& a : table) {
        runTo(a.t);
        EXPECT_EQ(zone.tag(), a.tag) << "at " << a.t << " s, block at " << b.position().y;
    }
}

TEST_F(CrusherTest, AStalactiteFallsOnTheHeroOnlyWhenItsDrawSaysSo) {
    struct Case {
        int draw;
        bool falls;
    };
    // The two draws sit on either side of the limit: 26 is the smallest that lets it fall and 25
    // the largest that does not.
    for (const Case& c : std::vector<Case>{{26, true}, {25, false}}) {
        SCOPED_TRACE(c.draw);
        // The draw is scripted before the stalactite exists, so the number is ready whenever its
        // component asks for it. The generator is global, which is why the script is cleared at
        // the end of each round; otherwise it could reach later draws.
        engine::Random::global().scriptIntegers({c.draw});
        engine::Object& s = place(R"({"name": "Stalactite", "tag": "Hurt", "components": [
            {"type": "Body"}, {"type": "BoxCollider", "fields": {"size": [0.3, 0.9]}}, {"type": "SoundSource"},
            {"type": "stalactite", "fields": {"speed": 40, "amount": 0.05, "distance": 5, "distanceNear": 0.4,
             "shakeTime": 1, "audioSource": {"ref": "Stalactite", "component": "SoundSource"},
             "stalagtiteSounds": [{"asset": "Audio/crusherLand"}], "whatIsGround": ["Ground"], "whatIsPlayer": ["Player"]}}]})",
                                  {0, 4, 0});
        runFrames(2);
        engine::Object& hero = heroStandIn({0.3f, 0.6f, 0});
        runSeconds(0.3);
        auto& st = *s.get<game::stalactite>();
        EXPECT_EQ(st.hasShaked, c.falls);
        EXPECT_EQ(st.hasFallen, c.falls);
        // A stalactite that stays up must still have no gravity, although its template sets no
        // gravity scale for the body.
        EXPECT_EQ(s.get<engine::Body>()->gravityScale(), c.falls ? 1.0f : 0.0f);
        if (c.falls) {
            EXPECT_LT(s.position().y, 3.9f);
        }
        // The shake swings about the hanging place, never drifting from it.
        EXPECT_NEAR(s.position().x, 0.0f, 0.051f);
        world().destroy(&s);
        world().destroy(&hero);
        runFrames(1);
        engine::Random::global().clearScript();
    }
}

TEST_F(CrusherTest, SpikesRiseABoundedHeightAboveWhereTheyLayOnlyAfterTheHeroSteppedIn) {
    // The second start shows that the bound is relative: spikes lying at -0.5 must stop at -0.35,
    // not at a fixed height of 0.15.
    for (float start : {0.0f, -0.5f}) {
        SCOPED_TRACE(start);
        engine::Object& trap = place(R"({"name": "Spikes", "components": [
            {"type": "BoxCollider", "fields": {"size": [1, 1], "isTrigger": true}},
            {"type": "SoilSpikes", "fields": {"raiseSpeed": 1}}],
            "children": [{"name": "SpikesGO", "transform": {"position": [0, )" +
                                     std::to_string(start) + R"(]}}]})");
        runFrames(2);
        engine::Object& spikes = *trap.child(0);
        runSeconds(0.5);
        EXPECT_EQ(spikes.localPosition().y, start) << "nothing moves before the hero steps in";
        engine::Object& hero = heroStandIn({0, 0, 0});
        runSeconds(0.14);
        EXPECT_EQ(spikes.localPosition().y, start) << "they wait 0.15 s";
        // The 0.15 s wait and a rise of 0.15 at 1/s are over about 0.3 s after the entry, so a
        // further second would reveal spikes that kept climbing.
        runSeconds(1);
        EXPECT_NEAR(spikes.localPosition().y, start + 0.15f, 1e-4f);
        // Removing the hero and running two frames ends the contact, so the new body placed next
        // counts as a fresh entry rather than a continued stay.
        world().destroy(&hero);
        runFrames(2);
        heroStandIn({0, 0, 0});
        runSeconds(1);
        EXPECT_NEAR(spikes.localPosition().y, start + 0.15f, 1e-4f) << "a second entry raises them no further";
        world().destroyAll();
        runFrames(1);
    }
}

// The spots are used in turn, so the first rock appears at A (x 5) and the second at B (x 7). The
// rocks are kept in `tmpRocks` in the order they were made, which the index checks rely on.
TEST_F(CrusherTest, EachEntryAddsARockStreamAndTheResetPulseClearsThemAll) {
    engine::Object& spawner = place(R"({"name": "Stream", "components": [
        {"type": "BoxCollider", "fields": {"size": [1, 1], "isTrigger": true}},
        {"type": "RockSpawner", "fields": {"rockPrefab": {"template": "Level/StreamRock"},
         "spawnSpots": [{"ref": "Stream/A"}, {"ref": "Stream/B"}]}}],
        "children": [{"name": "A", "transform": {"position": [5, 5]}}, {"name": "B", "transform": {"position": [7, 5]}}]})");
    auto& s = *spawner.get<game::RockSpawner>();
    engine::Object& hero = heroStandIn({0, 0, 0});
    runSeconds(0.9);
    EXPECT_TRUE(s.tmpRocks.empty()) << "the first rock comes a second after the entry";
    runSeconds(0.2);
    ASSERT_EQ(s.tmpRocks.size(), 1u);
    EXPECT_NEAR(s.tmpRocks[0]->position().x, 5, 0.01f);
    runSeconds(0.7);
    ASSERT_EQ(s.tmpRocks.size(), 2u);
    EXPECT_NEAR(s.tmpRocks[1]->position().x, 7, 0.01f);
    // In again: a second stream runs beside the first.
    hero.setOwnActive(false);
    // Switching the hero off and letting frames pass makes it leave the trigger, so that switching
    // it on again is a second entry by the same object.
    runFrames(2);
    hero.setOwnActive(true);
    runSeconds(2.05);
    EXPECT_GE(s.tmpRocks.size(), 7u);
    // The reset empties `tmpRocks`, so the references are copied first. They turn false once their
    // objects are gone, which tells rocks that were destroyed from rocks that were merely dropped
    // from the list.
    const std::vector<engine::Ref<engine::Object>> made = s.tmpRocks;
    // The flag is a global and has to be lowered by hand after its one frame; left up, it would go
    // on asking for resets here and in whatever runs next.
    G::ResetTrapsNThings = true;
    runFrames(1);
    G::ResetTrapsNThings = false;
    runFrames(1);
    EXPECT_TRUE(s.tmpRocks.empty());
    EXPECT_EQ(s.nextSpawnPoint, 0);
    for (const engine::Ref<engine::Object>& r : made)
        EXPECT_FALSE(r);
    // The hero is still standing in the trigger during these 3 s, well beyond the 1 s a new stream
    // needs for its first rock, so staying inside must not start one.
    runSeconds(3);
    EXPECT_TRUE(s.tmpRocks.empty()) << "the streams stay stopped until the hero enters again";
}

class MiniRockTest : public CrusherTest {
protected:
    MiniRockTest() {
        engine::Object& holder = make("ProjectilePools");
        // The pool component is added while its holder is inactive and receives its prefab before
        // the holder is switched on, so whatever it does on activation finds the prefab already
        // set.
        holder.setOwnActive(false);
        pools = &holder.add<game::ProjectilePools>();
        pools->miniRocksPrefab = gamekit::templateFrom(R"({"name": "MiniRock", "tag": "Hurt", "components": [
            {"type": "Body", "fields": {"gravityScale": 0}}, {"type": "CircleCollider", "fields": {"radius": 0.2}},
            {"type": "SpriteView"},
            {"type": "GiantRock", "fields": {"miniRockVariant": true, "miniRockAliveTime": 1, "fadeOutTime": 0.5,
             "rockShadow": {"template": "Level/RockShadow"}}}]})",
                                                       "Test/MiniRock");
        holder.setOwnActive(true);
        activator = place(R"({"name": "Activator", "components": [{"type": "MiniRockSpawnerActivator", "fields": {
            "miniRockSpawner": {"ref": "Activator/Spot"}}}], "children": [{"name": "Spot", "transform": {"position": [3, 4]}}]})")
                        .get<game::MiniRockSpawnerActivator>();
    }
    // Rocks waiting in the pool stay in the world as inactive objects, so a plain count would give
    // the whole pool; being active in the tree is what marks a rock as handed out.
    int active() {
        int n = 0;
        for (game::GiantRock* r : world().findAll<game::GiantRock>())
            if (r->object().activeInTree()) ++n;
        return n;
    }
    game::ProjectilePools* pools = nullptr;
    game::MiniRockSpawnerActivator* activator = nullptr;
};

// The pool holds 20 rocks. The calls go straight to `SpawnMiniRocks`, without the timed stream, so
// no game time passes and no rock can return before the 21st request.
TEST_F(MiniRockTest, AnExhaustedPoolSkipsTheRockWithItsWarningAndTheStreamGoesOn) {
    engine::LogCapture log;
    for (int i = 0; i < 20; ++i)
        activator->SpawnMiniRocks();
    EXPECT_EQ(active(), 20);
    // Checked before the extra call, so that the warning found afterwards can only come from the
    // 21st request.
    EXPECT_FALSE(log.contains(engine::LogLevel::Warning, "No mini rock available in the pool."));
    activator->SpawnMiniRocks();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "No mini rock available in the pool."));
    EXPECT_EQ(active(), 20);
    // Their alive time spent and their fade done, they are back in the pool, and handed out afresh.
    runSeconds(1.7);
    EXPECT_EQ(active(), 0);
    activator->SpawnMiniRocks();
    ASSERT_EQ(active(), 1);
    game::GiantRock* rock = nullptr;
    for (game::GiantRock* r : world().findAll<game::GiantRock>())
        if (r->object().activeInTree()) rock = r;
    // Every rock has spent its alive time and faded once by now, so a full second and an alpha of
    // 1 show that a reused rock is restored and not handed out worn.
    EXPECT_NEAR(rock->miniRockAliveTime, 1.0f, 0.02f);
    EXPECT_NEAR(rock->object().position().x, 3, 1e-4f);
    EXPECT_EQ(rock->spriteRenderer->color.a, 1.0f);
    EXPECT_EQ(world().countAll<game::GiantRock>(), 20) << "no rock was destroyed";
}

TEST_F(MiniRockTest, TheStreamSpawnsEveryTwoSecondsUntilDeactivated) {
    activator->ActivateMiniRocks();
    runFrames(1);
    EXPECT_EQ(active(), 1);
    // The first rock comes at once and is back after 1.5 s, the second comes at 2 s. The count is
    // therefore 1 at both checks, though it is a different spawn each time.
    runSeconds(2.05);
    EXPECT_EQ(active(), 1) << "the first has faded back into the pool as the second came";
    activator->DeactivateMiniRockSpawner();
    // A stream still running would have spawned again at about 4 s and 6 s, and the last of those
    // rocks would still be out at this check, so a count of 0 shows that it stopped.
    runSeconds(4);
    EXPECT_EQ(active(), 0);
    EXPECT_FALSE(activator->activated);
}

TEST_F(CrusherTest, AColumnsImpactClassFollowsItsSpeedAndExactlyTwelveKeepsIt) {
    engine::Object& column = place(R"({"name": "Column", "components": [{"type": "Body", "fields": {"gravityScale": 0}},
        {"type": "BoxCollider", "fields": {"size": [0.8, 3]}}, {"type": "SoundSource"},
        {"type": "ColumnsMoving", "fields": {"soft": {"asset": "Audio/crusherLand"}, "hit": {"asset": "Audio/crusherLand"}}}]})");
    auto& c = *column.get<game::ColumnsMoving>();
    auto& body = *column.get<engine::Body>();
    struct Step {
        float speed;
        bool soft, hit, broke;
    };
    // The order matters, since a speed of exactly 12 keeps the class before it: after 8 it stays a
    // hit, after 12.5 it stays broken. Below 8 is soft, from 8 up to 12 a hit, above 12 broken,
    // and the last step shows that broken is not final.
    const std::vector<Step> steps = {{7.9f, true, false, false},  {8, false, true, false},  {12, false, true, false},
                                     {12.5f, false, false, true}, {12, false, false, true}, {3, true, false, false}};
    runFrames(1);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.speed);
        body.setVelocity({s.speed, 0});
        // A frame of zero length lets the component read the speed just set without any time
        // passing for the body between steps.
        app.frame(0.0);
        EXPECT_EQ(c.softBool, s.soft);
        EXPECT_EQ(c.hitBool, s.hit);
        EXPECT_EQ(c.broke, s.broke);
    }
}

} // namespace
