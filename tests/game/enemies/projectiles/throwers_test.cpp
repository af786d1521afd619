// The shuriken thrower and its pooled projectiles on the shipped shuriken and lava-ball templates: the
// side and spin of a throw, the wait and the cadence, the flight time, the two kinds of hit, the ground
// a throw passes through, and an exhausted pool.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/clip.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/engine.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/enemies/projectiles/shuriken.hpp"
#include "game/enemies/projectiles/shuriken_thrower.hpp"
#include "game/flow/pools/projectile_pools.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

// Drives a thrower placed in a test world and judges it by the projectiles it puts in flight. The
// fixture sets up the projectile pools before a test body runs, so a throw has somewhere to draw
// from. Tests set the thrower's fields, let a frame pass, then throw by hand or switch on steady
// throwing and look at what is flying. Projectiles are reused rather than made for each throw, so
// a test that throws in a loop has to send them back before its next turn.
class Throwers : public gamekit::GameTest {
protected:
    Throwers() {
        engine::Object& holder = make("ProjectilePools");
        // The holder is off while the component is added and its templates are assigned, so both
        // are in place by the time it is switched on. Added to an active holder, the pools could
        // start up without them.
        holder.setOwnActive(false);
        pools = &holder.add<game::ProjectilePools>();
        pools->shurikenPrefab = engine::TemplateRef("Projectiles/Shuriken");
        pools->lavaBallPrefab = engine::TemplateRef("Projectiles/LavaBall");
        holder.setOwnActive(true);
    }

    engine::Object& ground(engine::Vec2 at, engine::Vec2 size, const char* name = "Ground") {
        engine::Object& o = make(name);
        o.setTag("Ground");
        o.setLayer(engine::Layers::index("Ground"));
        o.setPosition({at.x, at.y, 0});
        o.add<engine::BoxCollider>().setSize(size);
        return o;
    }

    game::ShurikenThrower& thrower(engine::Vec2 at) {
        engine::Object& o = make("Thrower");
        o.setPosition({at.x, at.y, 0});
        auto& sound = o.add<engine::SoundSource>();
        sound.clip = std::make_shared<engine::Clip>(engine::Clip{"throw", 0.3});
        return o.add<game::ShurikenThrower>();
    }

    // The projectiles flying now.
    std::vector<game::Shuriken*> flying() {
        // The tests read a projectile's absence from this list as its return to the pool, so the
        // false argument matters: pooled ones must stay out of the search.
        std::vector<game::Shuriken*> out;
        for (game::Shuriken* s : world().findAll<game::Shuriken>(false))
            out.push_back(s);
        return out;
    }

    game::ProjectilePools* pools = nullptr;
};

TEST_F(Throwers, TheSideFlagsSetTheDirectionAndTheSpin) {
    struct Case {
        const char* name;
        bool left, right;
        float angle;
        float vx; // sign of the horizontal speed; 0 for none
        float spin;
    };
    const std::vector<Case> cases = {
        {"left", true, false, 30, -1, 1},
        {"right", false, true, 30, 1, -1},
        {"left wins over right", true, true, 30, -1, 1},
        {"neither: the vertical part only, no spin", false, false, 30, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::ShurikenThrower& t = thrower({0, 5});
        t.throwLeft = c.left;
        t.throwRight = c.right;
        t.throwAngle = c.angle;
        runFrames(1);
        t.Throw();
        runFrames(2);
        std::vector<game::Shuriken*> now = flying();
        ASSERT_EQ(now.size(), 1u);
        auto* body = now[0]->get<engine::Body>();
        const float a = c.angle * 3.14159265f / 180;
        // The throw speed is 10. At 30 degrees that gives about 8.66 sideways, signed by the side,
        // and 5 upwards; with neither flag set only the 5 remains.
        EXPECT_NEAR(body->velocity().x, c.vx * 10 * std::cos(a), 0.2f);
        EXPECT_NEAR(body->velocity().y, 10 * std::sin(a), 0.2f) << "gravity scale 0: the throw keeps its lift";
        if (c.spin == 0)
            EXPECT_FLOAT_EQ(body->angularVelocity(), 0);
        else
            EXPECT_GT(body->angularVelocity() * c.vx, 0) << "the torque takes the side's sign";
        // The next turn expects exactly one projectile in flight, so this one goes back first. The
        // extra frame lets the destruction of the thrower take effect.
        now[0]->ReturnToPool();
        world().destroy(&t.object());
        runFrames(1);
    }
}

TEST_F(Throwers, ALeverStartedThrowerWaitsOutItsDelayThenThrowsOnItsCadence) {
    game::ShurikenThrower& t = thrower({0, 5});
    t.throwRight = true;
    t.delayStart = 0.5f;
    t.throwCadence = 1;
    // Two seconds outlast the delay plus one cadence, 1.5 in all, so a timer that ran while the
    // thrower was off would show up as a projectile.
    runSeconds(2);
    EXPECT_TRUE(flying().empty()) << "nothing while it is off, and the delay does not run";
    EXPECT_FLOAT_EQ(t.delayStart, 0.5f);

    t.alwaysThrow = true;
    std::vector<double> throws;
    // Times count from the switch-on, since the clock has already run through the idle wait above.
    const double start = world().clock().gameTime();
    size_t seen = 0;
    // Four seconds at 60 frames each: the throws at 1.5, 2.5 and 3.5 fall inside, and a fourth at
    // 4.5 would not.
    for (int i = 0; i < 60 * 4; ++i) {
        runFrames(1);
        // A throw shows as a rise in the count. Flights last ten seconds, so no return inside this
        // window can cancel a rise.
        if (flying().size() > seen) throws.push_back(world().clock().gameTime() - start);
        seen = flying().size();
    }
    ASSERT_EQ(throws.size(), 3u);
    // The first throw comes after the delay and a full cadence, 0.5 + 1, not as soon as the delay
    // ends.
    EXPECT_NEAR(throws[0], 1.5, 0.05);
    EXPECT_NEAR(throws[1], 2.5, 0.05);
    EXPECT_NEAR(throws[2], 3.5, 0.05);
}

TEST_F(Throwers, AProjectileGoesBackToItsPoolTenSecondsAfterEachThrow) {
    game::ShurikenThrower& t = thrower({0, 5});
    t.throwRight = true;
    runFrames(1);
    t.Throw();
    runFrames(1);
    game::Shuriken* first = flying().at(0);
    runSeconds(4);
    // Sent back by hand four seconds into its flight. If that flight's timer survived, it would
    // end the second flight after about six seconds, which the 9.5 second check below would catch.
    first->ReturnToPool();
    EXPECT_TRUE(flying().empty());
    t.Throw();
    runFrames(1);
    ASSERT_EQ(flying().size(), 1u);
    EXPECT_EQ(flying()[0], first) << "the pool hands the same one out again";
    runSeconds(9.5);
    EXPECT_EQ(flying().size(), 1u) << "a fresh ten seconds for the second throw";
    runSeconds(0.6);
    EXPECT_TRUE(flying().empty());
}

TEST_F(Throwers, AHitEitherDropsTheProjectileOrSendsItBackAtOnce) {
    for (bool onHitDestroy : {false, true}) {
        SCOPED_TRACE(onHitDestroy);
        engine::Object& wall = ground({3, 5}, {1, 4}, "Wall");
        game::ShurikenThrower& t = thrower({0, 5});
        t.throwRight = true;
        t.onHitDestroy = onHitDestroy;
        runFrames(1);
        auto& audio = app.module<engine::Audio>();
        // The count keeps growing over both turns of the loop, so each turn compares against its
        // own starting value.
        const int hits = audio.startedCount("arrowHit");
        t.Throw();
        // The projectile is out as soon as Throw returns, with no frame needed. If there were
        // none, at(0) would raise an exception instead of reading past the end.
        game::Shuriken* s = flying().at(0);
        runSeconds(1);
        EXPECT_GE(audio.startedCount("arrowHit"), hits + 1) << "its hit sound";
        if (onHitDestroy) {
            EXPECT_TRUE(flying().empty());
        } else {
            ASSERT_EQ(flying().size(), 1u);
            EXPECT_FLOAT_EQ(s->get<engine::Body>()->gravityScale(), 1) << "it drops after the hit";
            // One second has passed since the throw, so this reaches 9.7, just short of the ten;
            // the 0.4 below takes it to 10.1.
            runSeconds(8.7);
            EXPECT_EQ(flying().size(), 1u);
            runSeconds(0.4);
            EXPECT_TRUE(flying().empty()) << "back ten seconds after the throw, not after the hit";
        }
        // Normally this clears nothing, but after a failed check it keeps a stray projectile out
        // of the next turn. The list is a separate vector, so returning projectiles does not
        // disturb the loop.
        for (game::Shuriken* left : flying())
            left->ReturnToPool();
        world().destroy(&wall);
        world().destroy(&t.object());
        runFrames(1);
    }
}

TEST_F(Throwers, ALavaBallBurstsWithItsEffectOnAHit) {
    ground({3, 5}, {1, 4}, "Wall");
    game::ShurikenThrower& t = thrower({0, 5});
    t.throwRight = true;
    t.islavaBall = true;
    t.onHitDestroy = true;
    runFrames(1);
    t.Throw();
    ASSERT_EQ(flying().size(), 1u);
    EXPECT_TRUE(flying()[0]->isLavaBall);
    // Stops on the frame the ball is gone, so the effect is looked for right after the burst and
    // not after a fixed wait.
    for (int i = 0; i < 60 && !flying().empty(); ++i)
        runFrames(1);
    EXPECT_TRUE(flying().empty());
    EXPECT_NE(world().findByName("Impact1(Clone)"), nullptr);
    EXPECT_EQ(pools->lavaBallPool->pooled(), 5u) << "back in the lava-ball pool";
}

TEST_F(Throwers, AThrowPassesThroughItsOwnGroundAndTheGroundIsSolidAgainAfterAFifthOfASecond) {
    engine::Object& slab = ground({0, 5}, {2, 2}, "Slab");
    ground({0, 0}, {20, 1}, "Floor");
    game::ShurikenThrower& t = thrower({0, 5});
    // Straight up from the middle of a slab reaching from y 4 to 6, so the projectile has a full
    // unit of solid ground above it.
    t.throwAngle = 90;
    t.throwRight = true;
    t.shurikenGravity = 1;
    t.groundToIgnoreCollider = &slab;
    runFrames(1);
    t.Throw();
    game::Shuriken* s = flying().at(0);
    runSeconds(0.1);
    EXPECT_GT(s->object().position().y, 5.5f) << "rising through the slab it started in";
    auto* own = s->get<engine::Collider>();
    auto* slabCollider = slab.get<engine::Collider>();
    EXPECT_TRUE(engine::physics().pairIgnored(*own, *slabCollider));
    // Brings the time since the throw to 0.25 seconds, just past the fifth of a second during
    // which the pair is ignored.
    runSeconds(0.15);
    EXPECT_FALSE(engine::physics().pairIgnored(*own, *slabCollider));
}

TEST_F(Throwers, AThrowFromAnExhaustedPoolIsRefusedButStillSounds) {
    game::ShurikenThrower& t = thrower({0, 5});
    t.throwRight = true;
    t.throwAngle = 90;
    runFrames(1);
    auto& audio = app.module<engine::Audio>();
    for (int i = 0; i < 20; ++i)
        t.Throw();
    EXPECT_EQ(flying().size(), 20u);
    runSeconds(0.5); // the thrower's clip has ended
    const int sounds = audio.startedCount("throw");
    // Capturing begins after the twenty good throws, so both warnings have to come from the
    // twenty-first.
    engine::LogCapture log;
    t.Throw();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "[GenericObjectPool<Shuriken>] Max pool size reached."));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "No shurikens available in pool."));
    EXPECT_EQ(audio.startedCount("throw"), sounds + 1);
    // Still twenty: the refused throw neither adds a projectile nor takes one out of flight.
    EXPECT_EQ(flying().size(), 20u);
}

} // namespace
