// Rolling rocks through real frames and contacts: the tag and the impact sound by speed, the launcher and
// its cooldown, the throw-up, fade and freeze after running into the hero (and the assist platform in god
// mode), and what the hazard scan lets the rock pass through.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/crates/crate.hpp"
#include "game/level/hazards/activate_rocks.hpp"
#include "game/level/hazards/giant_rock.hpp"
#include "game/level/hazards/giant_rock_tuto.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The launcher and the loose-rock tests share this template. It starts with the Hurt tag, and its
// two sound sources are separate children addressed by path, so a test can watch the impact sound
// without hearing the rolling one.
constexpr const char* kRock = R"({"name": "Rock", "tag": "Hurt", "components": [
    {"type": "Body", "fields": {"mass": 2}}, {"type": "CircleCollider", "fields": {"radius": 0.5}},
    {"type": "SpriteView"},
    {"type": "GiantRock", "fields": {"detectionRange": 1.2, "cratesMasks": ["Default", "Ground"], "layerGround": ["Ground"],
     "audioSourceHit": {"ref": "Rock/Hit", "component": "SoundSource"},
     "audioSourceOther": {"ref": "Rock/Other", "component": "SoundSource"}, "fadeOutTime": 2,
     "rolling": {"asset": "Audio/rockRoll"}, "stopping": {"asset": "Audio/rockStop"}, "hit": {"asset": "Audio/rockHit"}}}],
    "children": [{"name": "Hit", "components": [{"type": "SoundSource"}]},
                 {"name": "Other", "components": [{"type": "SoundSource"}]}]})";

// Builds each scene from code in an empty world: solid boxes, a frozen hero, a rock and a
// launcher. Tests set the rock's velocity by hand and then let frames run, so the numbers they
// expect follow from the start position and that speed.
class RollingRockTest : public gamekit::GameTest {
protected:
    // Puts the box on the Ground layer whatever its tag, so that the rock's scan, whose masks
    // include Ground, can see heroes and crates made here too. It adds no Body.
    engine::Object& box(const std::string& name, const std::string& tag, engine::Vec3 at, engine::Vec2 size,
                        bool trigger = false) {
        engine::Object& o = make(name);
        o.setTag(tag);
        o.setLayer(engine::Layers::index("Ground"));
        o.setPosition(at);
        auto& c = o.add<engine::BoxCollider>();
        c.setSize(size);
        c.setTrigger(trigger);
        return o;
    }
    // The slab is 1 thick and centred at y -0.5, so its top is y 0 and a rock of radius 0.5 rests
    // with its centre at y 0.5.
    engine::Object& floor() { return box("Ground", "Ground", {0, -0.5f, 0}, {60, 1}); }
    // Instantiating adds the suffix, so the object is called "Rock(Clone)" in the log. Pass
    // gravity 0 to keep a rock in mid-air at exactly the speed the test sets.
    game::GiantRock& rock(engine::Vec3 at, float gravity = 1) {
        engine::Object* o = engine::instantiate(world(), gamekit::templateFrom(kRock, "Test/Rock"), at);
        o->get<engine::Body>()->setGravityScale(gravity);
        return *o->get<game::GiantRock>();
    }
    // A body that walks into triggers: tagged as the hero, frozen where it is put.
    engine::Object& walker(engine::Vec3 at) {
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
    // The launcher at x 0 with the respawn point at (3, 0.6) and an assist platform.
    game::ActivateRocks& launcher() {
        engine::Object* o = engine::instantiate(world(), gamekit::templateFrom(R"({"name": "Launcher", "components": [
            {"type": "BoxCollider", "fields": {"size": [1, 3], "isTrigger": true}},
            {"type": "ActivateRocks", "fields": {"rockRespawnPoint": {"ref": "Launcher/Point"}, "platform": {"ref": "Launcher/Platform"}, "fadeInTime": 2}}],
            "children": [{"name": "Point", "transform": {"position": [3, 0.6]}},
                         {"name": "Platform", "transform": {"position": [6, 3]}, "components": [{"type": "SpriteView"}]}]})",
                                                                               "Test/Launcher"));
        auto& a = *o->get<game::ActivateRocks>();
        // The rock template is assigned after the launcher is instantiated, so it has to happen
        // here, before a test runs the frames in which a hero can enter the trigger.
        a.rock = gamekit::templateFrom(kRock, "Test/LaunchedRock");
        return a;
    }
    // The walker is frozen inside the trigger and can't step out and back in. Switching it off and
    // on again, with frames between, makes a fresh entry.
    void enter(engine::Object& hero) {
        hero.setOwnActive(false);
        runFrames(2);
        hero.setOwnActive(true);
        runFrames(2);
    }
};

TEST_F(RollingRockTest, TheTagFollowsTheSpeedAndOnlyTheFirstHardImpactOfALaunchSounds) {
    // There is no gravity and no floor at y 5, so nothing but the velocity set in each step
    // changes the speed.
    game::GiantRock& r = rock({0, 5, 0}, 0);
    runFrames(2);
    engine::Body& body = *r.rB;
    engine::SoundSource& hit = *r.audioSourceHit;
    struct Step {
        float speedSq;
        const char* tag;
        bool hitSounds;
    };
    // A drop of more than 25 in squared speed between fast frames is a hard impact; slow frames keep the
    // last fast value.
    const std::vector<Step> steps = {{1, "Ground", false}, {30, "Hurt", false}, {1.5f, "Ground", true},
                                     {30, "Hurt", true},   {4, "Hurt", true},   {30, "Hurt", true}};
    // Latches the first time the source is heard, because hitSounds stays true from the 30 to 1.5
    // step (a drop of 28.5) until the end of the list.
    bool sounded = false;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.speedSq);
        body.setVelocity({std::sqrt(s.speedSq), 0});
        // The frame gets no time, so the rock judges the velocity just set. The steps also pin the
        // tag's limit: 1.5 gives Ground while 4 still gives Hurt.
        app.frame(0.0);
        EXPECT_EQ(r.object().tag(), s.tag);
        if (hit.isPlaying() && !sounded) sounded = true;
        EXPECT_EQ(sounded, s.hitSounds);
        // This flag is what keeps the second drop silent: 30 to 4 is 26, above the limit of 25,
        // but the flag is still set from the first impact.
        EXPECT_EQ(r.playingHit, s.hitSounds);
    }
    // One impact sound per launch: the second drop, 30 to 4, was silent (the clip restarted nowhere).
    EXPECT_LT(hit.position(), 0.05);
}

TEST_F(RollingRockTest, TheLauncherMakesTheRockOnceAndPutsItBackOnlyAfterItsCooldown) {
    floor();
    game::ActivateRocks& a = launcher();
    // The trigger is 1 wide around x 0, so placing the walker here is already the first entry and
    // the two frames below launch the rock.
    engine::Object& hero = walker({0, 0.6f, 0});
    runFrames(2);
    ASSERT_TRUE(a.rockLaunched);
    ASSERT_TRUE(a.launchedRock);
    engine::Object& r = *a.launchedRock;
    auto& giant = *r.get<game::GiantRock>();
    // The rock must know its launcher and restart point, because after hitting the hero it goes
    // back by itself and, in god mode, the launcher's platform has to appear.
    EXPECT_EQ(giant.activateRocks.get(), &a);
    EXPECT_NEAR(giant.restartPoint.x, 3, 1e-4f);
    EXPECT_FALSE(a.platform->ownActive()) << "any entry hides the platform";
    // From x 3 at 4 units per second the rock would reach about x 7 in a second, so the limit of 5
    // leaves room for losses on the floor.
    r.get<engine::Body>()->setVelocity({4, 0});
    runSeconds(1);
    const float rolledTo = r.position().x;
    EXPECT_GT(rolledTo, 5);
    enter(hero);
    EXPECT_NEAR(r.position().x, rolledTo, 0.5f) << "within the cooldown an entry does nothing";
    EXPECT_EQ(world().countAll<game::GiantRock>(), 1);
    // With the second already rolled this makes about 5.5 s since the launch, just past the
    // cooldown of 5.
    runSeconds(4.5);
    // Leaves the rock as a finished run could: impact already sounded, body frozen. The relaunch
    // must clear both, or the rock would stay put and its next impact would be silent.
    giant.playingHit = true;
    r.get<engine::Body>()->setConstraints(engine::BodyConstraints::FreezeAll);
    enter(hero);
    EXPECT_NEAR(r.position().x, 3, 0.1f);
    EXPECT_FALSE(giant.playingHit);
    EXPECT_EQ(r.get<engine::Body>()->constraints(), engine::BodyConstraints::None);
    // The relaunch starts a full cooldown again; the tolerance covers the frames that enter() runs
    // after the entry.
    EXPECT_NEAR(a.cooldown, 5, 0.1f);
    // Still one rock: the relaunch moves the existing one instead of making another.
    EXPECT_EQ(world().countAll<game::GiantRock>(), 1);
}

TEST_F(RollingRockTest, RunningIntoTheHeroThrowsTheRockUpFadesItAndFreezesItAtItsRestartPoint) {
    struct Case {
        bool godMode;
        bool onTrolley;
    };
    for (const Case& c : std::vector<Case>{{false, false}, {true, false}, {false, true}}) {
        SCOPED_TRACE(std::string("god ") + (c.godMode ? "on" : "off") + ", trolley " + (c.onTrolley ? "on" : "off"));
        G::godMode = c.godMode;
        G::playerOnTrolley = c.onTrolley;
        engine::Object& ground = floor();
        game::ActivateRocks& a = launcher();
        // Two objects carry the hero's tag here. This one stands in the trigger and launches the
        // rock; the box at x 6 is the one that gets hit.
        engine::Object& launcherWalker = walker({0, 0.6f, 0});
        engine::Object& hero = box("Hero", "PlayerOne", {6, 0.6f, 0}, {0.6f, 1.2f});
        runFrames(2);
        engine::Object& r = *a.launchedRock;
        // The rock's front edge starts at x 3.5 and the hero's near side is at 5.7, so at 6 units
        // per second they meet after about 0.37 s, inside the first half second.
        r.get<engine::Body>()->setVelocity({6, 0});
        runSeconds(0.5);
        const bool thrown = !c.onTrolley;
        // A thrown rock turns into a trigger so that it no longer pushes anything; with the hero
        // on a trolley it stays solid and none of the later stages are expected.
        EXPECT_EQ(r.get<engine::Collider>()->isTrigger(), thrown);
        if (thrown) {
            EXPECT_GT(r.position().y, 1.0f) << "thrown up";
        }
        // By the end of this second about 1.1 s of the 2 s fade have passed, which for an even
        // fade leaves an alpha near 0.43.
        runSeconds(1);
        if (thrown) {
            EXPECT_LT(r.get<engine::SpriteView>()->color.a, 0.5f) << "fading";
        }
        // Now 2.5 s after the push, past the end of the fade at about 2.4 s. The rock must be
        // solid and opaque again, but frozen, so that it waits at the restart point for the next
        // launch.
        runSeconds(1);
        if (thrown) {
            EXPECT_NEAR(r.position().x, 3, 1e-3f);
            EXPECT_NEAR(r.position().y, 0.6f, 1e-3f);
            EXPECT_EQ(r.get<engine::Body>()->constraints(), engine::BodyConstraints::FreezeAll);
            EXPECT_FALSE(r.get<engine::Collider>()->isTrigger());
            EXPECT_EQ(r.get<engine::SpriteView>()->color.a, 1.0f);
        }
        // The launcher's first entry hid the platform, so seeing it here means the hit brought it
        // back. Its 2 s fade-in has also ended by now.
        EXPECT_EQ(a.platform->ownActive(), c.godMode) << "the assist platform comes only in god mode";
        if (c.godMode) {
            EXPECT_EQ(a.platform->get<engine::SpriteView>()->color.a, 1.0f);
        }
        // The cases share one world, so whatever was built is removed and a frame is run before
        // the next case makes objects with the same names.
        for (engine::Object* o : {&ground, &a.object(), &launcherWalker, &hero, &r})
            world().destroy(o);
        runFrames(1);
        // Restores the globals so that god mode or the trolley flag of this case doesn't reach the
        // next one.
        gamekit::resetGlobals();
    }
}

TEST_F(RollingRockTest, APlainRockIsHarmfulOnlyWhileFastAndTellsOnlyTheChanges) {
    engine::Object* o = engine::instantiate(world(),
                                            gamekit::templateFrom(R"({"name": "Plain", "components": [
        {"type": "Body", "fields": {"gravityScale": 0}}, {"type": "CircleCollider", "fields": {"radius": 0.5}},
        {"type": "GiantRock2_0", "fields": {"rolling": {"asset": "Audio/rockRoll"}, "stopping": {"asset": "Audio/rockStop"}}}]})",
                                                                  "Test/PlainRock"),
                                            engine::Vec3{0, 5, 0});
    runFrames(2);
    engine::Body& body = *o->get<engine::Body>();
    struct Step {
        float speedSq;
        const char* tag;
        int layer;
    };
    // Repeated speeds check that an unchanged state is not reported again. The last step shows
    // that a squared speed of 9 already counts as fast.
    const std::vector<Step> steps = {{1, "Untagged", 7}, {30, "Hurt", 6},    {30, "Hurt", 6},
                                     {1, "Untagged", 7}, {1, "Untagged", 7}, {9, "Hurt", 6}};
    // Starts after the warm-up frames, so the counts below cover just the six steps.
    engine::LogCapture log;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.speedSq);
        body.setVelocity({std::sqrt(s.speedSq), 0});
        app.frame(0.0);
        EXPECT_EQ(o->tag(), s.tag);
        EXPECT_EQ(o->layer(), s.layer);
    }
    int rolls = 0, slows = 0;
    for (const engine::LogLine& l : log.lines()) {
        rolls += l.text == "The rock 'Plain(Clone)' rolls fast: it hurts";
        slows += l.text == "The rock 'Plain(Clone)' has slowed down: harmless now";
    }
    // The two are 1 to 30 and 1 to 9. The single slowing is 30 to 1; the slow first step reports
    // nothing because the rock had not been fast.
    EXPECT_EQ(rolls, 2) << "each time it becomes fast, not every fast frame";
    EXPECT_EQ(slows, 1);
}

TEST_F(RollingRockTest, TheScanLetsTheRockThroughCratesAndRopePartsAndBreaksTheCrates) {
    struct Case {
        const char* tag;
        bool crate;
        bool passes;
    };
    for (const Case& c : std::vector<Case>{{"Crate", true, true}, {"Link", false, true}, {"Untagged", false, false}}) {
        SCOPED_TRACE(c.tag);
        // A new capture for each case, so the crate smashed in the first case can't satisfy the
        // check in the later ones.
        engine::LogCapture log;
        engine::Object& ground = floor();
        engine::Object& thing = box("Thing", c.tag, {4, 0.5f, 0}, {0.8f, 1});
        // The Link case has the tag but no Crate component: the rock must pass it without
        // reporting a smash.
        if (c.crate) thing.add<game::Crate>();
        game::GiantRock& r = rock({0, 0.5f, 0});
        runFrames(2);
        r.rB->setVelocity({6, 0});
        runSeconds(1.5);
        // The box spans x 3.6 to 4.4. A blocked rock stops with its centre near 3.1, while a free
        // one gets to about 9 in 1.5 s, so 5 separates the two clearly.
        EXPECT_EQ(r.object().position().x > 5, c.passes) << r.object().position().x;
        if (c.passes) {
            EXPECT_GT(r.rB->speed(), 3) << "not slowed by what it passed";
        }
        EXPECT_EQ(log.contains("The rock 'Rock(Clone)' smashes the crate 'Thing'"), c.crate);
        for (engine::Object* o : {&ground, &thing, &r.object()})
            world().destroy(o);
        runFrames(1);
    }
}

} // namespace

namespace {

TEST_F(RollingRockTest, TheTutorialRockRollsThroughTheHeroBurstsOnItsImpactAndLetsHimTouchItLater) {
    floor();
    // The wall's near side is at x 7.75, so a rock of radius 0.5 stops with its centre near 7.25.
    box("Wall", "Ground", {8, 1.5f, 0}, {0.5f, 3});
    engine::Object& hero = box("Hero", "PlayerOne", {3, 0.6f, 0}, {0.6f, 1.2f});
    engine::Object* o = engine::instantiate(world(),
                                            gamekit::templateFrom(R"({"name": "TutoRock", "tag": "Hurt",
        "components": [{"type": "Body", "fields": {"mass": 2}}, {"type": "CircleCollider", "fields": {"radius": 0.5}},
        {"type": "SpriteView"},
        {"type": "GiantRockTuto", "fields": {"detectionRange": 1, "cratesMasks": ["Ground"], "layerGround": ["Ground"],
         "audioSourceHit": {"ref": "TutoRock", "component": "SoundSource"}, "hit": {"asset": "Audio/rockHit"}}},
        {"type": "SoundSource"}]})",
                                                                  "Test/TutoRock"),
                                            engine::Vec3{0, 0.5f, 0});
    ASSERT_NE(o, nullptr);
    auto& tuto = *o->get<game::GiantRockTuto>();
    // The hero and the burst template are handed over before the first frame, so the rock already
    // has them when it starts.
    tuto.PlayerOne = &hero;
    tuto.explosion = gamekit::templateFrom(R"({"name": "Burst", "components": []})", "Test/Burst");
    runFrames(2);
    tuto.rB->setVelocity({10, 0});
    runFrames(3);
    EXPECT_EQ(o->layer(), 6) << "fast";
    EXPECT_EQ(o->tag(), "Hurt") << "the tutorial rock keeps its tag while it rolls";
    // At 10 units per second the wall is reached in under a second; the rest of the time lets the
    // impact play out.
    runSeconds(1.8);
    ASSERT_GT(o->position().x, 4) << "it rolled through the hero";
    EXPECT_LT(o->position().x, 7.8f) << "and stopped at the wall";
    EXPECT_TRUE(tuto.playingHit) << "it burst on the wall";
    EXPECT_EQ(o->tag(), "Untagged");
    // The raised gravity makes the burst rock drop hard, and the 0.6 s falls below rely on it.
    EXPECT_EQ(tuto.rB->gravityScale(), 10.0f);
    EXPECT_EQ(tuto.audioSourceHit->clip, tuto.hit) << "the impact clip was played";
    ASSERT_NE(world().findByName("Burst(Clone)"), nullptr);
    runSeconds(1);
    EXPECT_EQ(o->layer(), 7) << "slow";
    // Dropped onto the hero before 4 s have passed it falls through him; after, it lands on him.
    auto dropOntoHero = [&] {
        // The hero's top is at y 1.2, so a rock that lands on him rests at about 1.7 and one that
        // falls through rests on the floor at 0.5. The limits 1.5 and 0.8 lie between.
        o->setPosition({3, 3, 0});
        tuto.rB->setVelocity({0, 0});
        runSeconds(0.6);
        return o->position().y;
    };
    EXPECT_LT(dropOntoHero(), 0.8f);
    // The first drop ends about 3.4 s into the run, before the 4 s limit; this wait takes the
    // second one to about 5.9 s.
    runSeconds(2.5);
    EXPECT_GT(dropOntoHero(), 1.5f);
}

} // namespace
