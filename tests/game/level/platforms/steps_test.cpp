// The platforms that react to the hero, on the shipped Map03 with the shipped hero: the vanishing steps,
// the fading platform's cycle, the falling platform's drop and its resets, the tilting platform after a
// respawn, the drop through the one-way platforms and the bounce mushroom.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/one_way_platform.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/platforms/mushroom_behave_jump.hpp"
#include "game/level/platforms/object_stabilizer.hpp"
#include "game/level/platforms/p_disap.hpp"
#include "game/level/platforms/platform_fall.hpp"
#include "game/level/platforms/platform_ghost.hpp"
#include "game/level/platforms/platform_rot.hpp"
#include "game/level/platforms/rotate_effector_plat.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

class StepsTest : public gamekit::GameTest {
protected:
    void SetUp() override {
        G::lives = G::startingLives;
        world().loadNow("Map03");
        runFrames(2);
    }

    engine::Object& named(const std::string& name) {
        engine::Object* o = world().findByName(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    engine::Object& hero() { return world().findFirst<game::PlayerOneScript>()->object(); }
    engine::Body& heroBody() { return *hero().get<engine::Body>(); }
    // The hero's feet on the top of `surface`, at `dx` from its middle, still.
    void standOn(engine::Object& surface, float dx = 0, float lift = 0.05f) {
        const engine::Bounds b = surface.get<engine::Collider>()->bounds();
        hero().setPosition({b.centre().x + dx, b.max.y + 0.4f + lift, 0});
        heroBody().setVelocity({0, 0});
    }
    void press(const char* key, int frames) {
        auto& script = app.module<engine::Input>().script();
        const uint64_t next = app.clock().frameCount() + 1;
        script.press(next, key);
        script.release(next + static_cast<uint64_t>(frames), key);
    }
    // Runs until `done` holds or `seconds` passed; the time it took.
    template <class F> double runUntil(F done, double seconds) {
        const double t0 = app.clock().gameTime();
        while (!done() && app.clock().gameTime() - t0 < seconds)
            runFrames(1);
        return app.clock().gameTime() - t0;
    }
};

TEST_F(StepsTest, SceneDataReachesTheComponents) {
    auto& ghost = *named("GhostPlatform").get<game::PlatformGhost>();
    EXPECT_FLOAT_EQ(ghost.fadeDuration, 2);
    EXPECT_FLOAT_EQ(ghost.timeBetweenFades, 1);
    EXPECT_FLOAT_EQ(ghost.startDelay, 0.5f);
    EXPECT_FLOAT_EQ(ghost.visibleDuration, 2);
    EXPECT_FLOAT_EQ(named("BounceMushroom").get<game::MushroomBehaveJump>()->ForceMulti, 10);
    auto& stabilizer = *named("Signpost").get<game::ObjectStabilizer>();
    EXPECT_FLOAT_EQ(stabilizer.maxSlopeAngle, 60);
    EXPECT_EQ(stabilizer.slopeLayerMask, engine::Layers::mask({"Ground"}));
    EXPECT_EQ(named("FallingPlatform").tag(), "PlatformFall");
    EXPECT_TRUE(named("DropThroughPlatform").get<game::RotateEffectorPlat>());
}

TEST_F(StepsTest, AVanishingStepGoes03sAfterTheFeetRestAndIsBack2sLater) {
    engine::Object& step = named("VanishingPlatform2");
    const engine::Ref<engine::Object> kept(step);
    standOn(step);
    auto* disap = step.findInChildren<game::PDisap>();
    const double rest = runUntil([&] { return disap->coroutineStarted; }, 1);
    ASSERT_LT(rest, 1);
    EXPECT_EQ(heroBody().velocity().y, 0) << "started by feet at rest";
    struct Sample {
        double after;
        bool present;
    };
    // Times from the moment his feet came to rest.
    const std::vector<Sample> table = {{0.2, true}, {0.35, false}, {1.0, false}, {2.2, false}, {2.4, true}};
    double t = 0;
    for (const Sample& s : table) {
        runSeconds(s.after - t);
        t = s.after;
        EXPECT_EQ(kept->activeInTree(), s.present) << "at " << s.after << " s";
    }
    EXPECT_FALSE(disap->coroutineStarted) << "ready for the next countdown";
}

TEST_F(StepsTest, ACountdownRunsOnceWhileTheHeroStaysOnTheStep) {
    engine::Object& step = named("VanishingPlatform1");
    standOn(step);
    int vanished = 0;
    bool was = true;
    for (int i = 0; i < 60 * 3; ++i) {
        runFrames(1);
        if (was && !step.activeInTree()) ++vanished;
        was = step.activeInTree();
    }
    // He falls when it goes; it comes back once, with no second countdown meanwhile.
    EXPECT_EQ(vanished, 1);
    EXPECT_TRUE(step.activeInTree());
}

TEST_F(StepsTest, TheFadingPlatformIsSolidOnlyWhileMostlyVisible) {
    engine::Object& ghost = named("GhostPlatform");
    auto* collider = ghost.get<engine::Collider>();
    auto* sprite = ghost.get<engine::SpriteView>();
    struct Sample {
        double at; // s since the scene started: 0.5 s of delay, then 2 s in, 2 s visible, 2 s out, 1 s away
        bool solid;
        int layer;
    };
    const std::vector<Sample> table = {
        {0.6, true, 6},  // the scene's own state until the first fade-in reaches 0.9
        {2.45, true, 6}, // alpha 0.975
        {3.5, true, 6},  // fully visible
        {5.2, true, 6},  // 0.7 s into the fade-out: alpha 0.65
        {5.4, false, 0}, // alpha 0.55
        {7.0, false, 0}, // away
        {8.5, false, 0}, // 1 s into the next fade-in: alpha 0.5
        {9.4, true, 6},  // alpha 0.95
    };
    const double t0 = app.clock().gameTime() - 2.0 / 60.0;
    for (const Sample& s : table) {
        runSeconds(t0 + s.at - app.clock().gameTime());
        EXPECT_EQ(!collider->isTrigger(), s.solid) << "at " << s.at << " s, alpha " << sprite->color.a;
        EXPECT_EQ(ghost.layer(), s.layer) << "at " << s.at << " s";
    }
}

TEST_F(StepsTest, TheFallingPlatformDropsWhenSteppedOnAndComesBackFromTheDeathLine) {
    engine::Object& plat = named("FallingPlatform");
    auto& fall = *plat.get<game::PlatformFall>();
    const engine::Vec3 start = plat.position();
    runSeconds(1);
    EXPECT_FALSE(fall.falling()) << "frozen until touched";
    EXPECT_EQ(plat.position().y, start.y);
    standOn(plat);
    runSeconds(0.3);
    EXPECT_TRUE(fall.falling());
    EXPECT_LT(plat.position().y, start.y - 0.1f);
    EXPECT_FLOAT_EQ(plat.position().x, start.x) << "straight down";
    // Jumps off at once: the platform goes down alone, into the line at y -15.
    hero().setPosition({-36, -2.5f, 0});
    const double took = runUntil([&] { return !fall.falling(); }, 4);
    EXPECT_LT(took, 4);
    EXPECT_EQ(plat.position(), engine::Vec3(start.x, start.y, 0));
    EXPECT_EQ(plat.get<engine::Body>()->velocity(), engine::Vec2(0, 0));
    runSeconds(1);
    EXPECT_EQ(plat.position(), engine::Vec3(start.x, start.y, 0)) << "frozen again";
}

TEST_F(StepsTest, AFallingPlatformResetsToItsStartNotToALaterTouch) {
    engine::Object& plat = named("FallingPlatform");
    const engine::Vec3 start = plat.position();
    standOn(plat);
    runSeconds(0.4);
    // Touched again lower down; the reset still goes to where it started.
    standOn(plat);
    runSeconds(0.1);
    hero().setPosition({-36, -2.5f, 0});
    runUntil([&] { return !plat.get<game::PlatformFall>()->falling(); }, 4);
    EXPECT_EQ(plat.position(), engine::Vec3(start.x, start.y, 0));
}

TEST_F(StepsTest, TheFallingPlatformIsBackAfterTheHeroDiesOnItAndAfterAReload) {
    struct Case {
        const char* how;
        bool reload;
    };
    for (const Case c : {Case{"rides it into the death line", false}, Case{"the level is reloaded", true}}) {
        SCOPED_TRACE(c.how);
        TearDown();
        SetUp();
        engine::Object& plat = named("FallingPlatform");
        const engine::Vec3 start = plat.position();
        standOn(plat);
        runSeconds(0.5);
        ASSERT_LT(plat.position().y, start.y - 0.5f);
        if (c.reload) {
            world().findFirst<game::GameManager>()->RebootLvl();
            runFrames(3);
        } else {
            const int lives = G::lives;
            runUntil([&] { return G::lives < lives; }, 4);
            ASSERT_LT(G::lives, lives) << "he died at the line";
            // The corpse is let go where it is; a new body starts at the map start.
            runSeconds(3);
            EXPECT_LT(hero().position().x, 10);
            EXPECT_GT(hero().position().y, 0);
        }
        engine::Object& now = named("FallingPlatform");
        EXPECT_EQ(now.position(), engine::Vec3(start.x, start.y, 0));
        EXPECT_FALSE(now.get<game::PlatformFall>()->falling());
    }
}

TEST_F(StepsTest, AfterARespawnTheTiltingPlatformIsLevelAndStillButFreeToTilt) {
    engine::Object& plat = named("TiltingPlatform");
    auto& body = *plat.get<engine::Body>();
    EXPECT_EQ(body.constraints(), engine::BodyConstraints::FreezeAll);
    standOn(plat, 1.0f);
    runSeconds(0.5);
    EXPECT_EQ(body.constraints(), engine::BodyConstraints::FreezePosition);
    const float tilt = std::min(plat.eulerZ(), 360.0f - plat.eulerZ());
    EXPECT_GT(tilt, 1.0f) << "tilted under his weight";
    world().findFirst<game::GameManager>()->Respawning(&hero());
    EXPECT_EQ(plat.eulerZ(), 0.0f);
    EXPECT_EQ(body.angularVelocity(), 0.0f);
    EXPECT_EQ(body.constraints(), engine::BodyConstraints::FreezePosition);
}

TEST_F(StepsTest, DownAndJumpDropTheHeroThroughTheOneWayPlatform) {
    engine::Object& plat = named("DropThroughPlatform");
    const float top = plat.get<engine::Collider>()->bounds().max.y;
    standOn(plat);
    runSeconds(0.5);
    ASSERT_NEAR(hero().position().y - 0.4f, top, 0.05f) << "stands on it";
    ASSERT_EQ(hero().parent(), &plat);
    auto& script = app.module<engine::Input>().script();
    const uint64_t next = app.clock().frameCount() + 1;
    script.press(next, "s");
    script.press(next + 5, "space");
    script.release(next + 15, "space");
    script.release(next + 20, "s");
    runFrames(6);
    auto* pass = plat.get<game::RotateEffectorPlat>();
    EXPECT_EQ(pass->player.get(), &hero());
    runSeconds(1.2);
    // On the lower ground (top y -3), let go by the platform.
    EXPECT_NEAR(hero().position().y, -2.6f, 0.05f);
    EXPECT_EQ(hero().parent() == &plat, false);
    // Jumping back up onto it from below he lands on top again: the pair collides once more.
    standOn(plat);
    runSeconds(0.5);
    EXPECT_NEAR(hero().position().y - 0.4f, top, 0.05f);
}

TEST_F(StepsTest, AJumpWithoutDownDoesNotDropThroughAndAGoneBodyIsNotRestored) {
    engine::Object& plat = named("DropThroughPlatform");
    standOn(plat);
    runSeconds(0.5);
    press("space", 10);
    runSeconds(1.5);
    EXPECT_GT(hero().position().y, 0) << "a plain jump lands on it again";

    // The body goes while the pass runs: nothing is restored for it, nothing fails.
    auto* pass = plat.get<game::RotateEffectorPlat>();
    pass->IsGoingDown(hero());
    world().destroy(&hero());
    runSeconds(0.5);
    EXPECT_FALSE(pass->player);
}

TEST_F(StepsTest, BounceHeightsByApproachAndTheFourthApproachFallsThrough) {
    engine::Object& mushroom = named("BounceMushroom");
    auto* capsule = mushroom.get<engine::CapsuleCollider>();
    // Dropped onto it from several heights: each throw is the same impulse, whatever the approach speed.
    struct Case {
        float dropFrom;
    };
    std::vector<float> peaks;
    for (const Case c : {Case{1.0f}, Case{2.5f}, Case{4.0f}}) {
        G::shroomsCount = 0;
        hero().setPosition({mushroom.position().x, mushroom.position().y + c.dropFrom, 0});
        heroBody().setVelocity({0, 0});
        const int before = G::shroomsCount;
        runUntil([&] { return G::shroomsCount > before; }, 2);
        ASSERT_EQ(G::shroomsCount, before + 1) << c.dropFrom;
        float peak = hero().position().y;
        for (int i = 0; i < 120 && heroBody().velocity().y >= 0; ++i) {
            runFrames(1);
            peak = std::max(peak, hero().position().y);
        }
        peaks.push_back(peak - mushroom.position().y);
    }
    for (float p : peaks)
        EXPECT_NEAR(p, peaks.front(), 0.15f) << "the same throw from every height";
    EXPECT_GT(peaks.front(), 3.0f);

    // Three in a row without ground: the mushroom gives way and he falls through to the pit floor.
    G::shroomsCount = 3;
    runFrames(2);
    EXPECT_TRUE(capsule->isTrigger());
    hero().setPosition({mushroom.position().x, mushroom.position().y + 1.5f, 0});
    heroBody().setVelocity({0, 0});
    runSeconds(1.0);
    EXPECT_NEAR(hero().position().y, -2.6f, 0.05f) << "through it, on the pit floor";
    // On the floor the count starts again and the mushroom is solid once he is out of it.
    EXPECT_EQ(G::shroomsCount, 0);
    hero().setPosition({-17, 0.45f, 0});
    runFrames(3);
    EXPECT_FALSE(capsule->isTrigger());
}

TEST_F(StepsTest, AGroundedHeroTouchingTheMushroomIsNotThrown) {
    engine::Object& mushroom = named("BounceMushroom");
    // Standing on the pit floor beside it and walking into it.
    hero().setPosition({mushroom.position().x + 1.2f, -2.6f, 0});
    runSeconds(0.3);
    ASSERT_TRUE(world().findFirst<game::PlayersController>()->isGrounded);
    auto& script = app.module<engine::Input>().script();
    const uint64_t next = app.clock().frameCount() + 1;
    script.press(next, "a");
    script.release(next + 30, "a");
    runSeconds(0.6);
    EXPECT_EQ(G::shroomsCount, 0);
    EXPECT_LT(hero().position().y, -2.0f);
}

} // namespace
