// The hero in water and on the glider, played in the shipped Map06 with the shipped controller and body:
// entering and leaving water (the boost by rising speed, shallows that cannot be swum, the glider lost
// to swimmable water), what each input does while swimming, the glider's flaps and their cool-down, its
// tilt, and a hit that only costs the glider.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/core/mathf.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/components.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/projectiles/hanglider.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Places in Map06 (data/scenes/Map06.json).
constexpr engine::Vec3 kInPool{12, -1, 0};
// The water here can be touched but not swum, so the hero is on water without swimming. The pool
// at x = 12 is the swimmable counterpart.
constexpr engine::Vec3 kInShallows{3, 0.4f, 0};
constexpr engine::Vec3 kOverPool{12, 1.6f, 0}; // head and body clear of the water
constexpr engine::Vec3 kAtGliderPickup{24, 0.4f, 0};
constexpr engine::Vec3 kHighOverTheDrop{31, 4, 0};

// Runs the whole application on Map06 for one test case. Cases build a fresh one on each pass of
// their loop, so position, glider, input script and globals do not leak from one case into the
// next.
class Map06World {
public:
    Map06World() {
        // The static initialiser registers the component types once per process, however many
        // worlds are built, and it runs before the scene that needs those types is loaded.
        static const bool once = (game::registerComponents(), true);
        (void)once;
        G::resetToDefaults();
        engine::AppSettings s;
        s.dataRoot = PLATFORMER_DATA_DIR;
        // The frame and the physics step have the same length, so one frame advances physics by
        // one step of 0.02 seconds. The frame counts below convert directly: 50 frames are one
        // second.
        s.frameDt = 0.02;
        s.fixedStep = 0.02;
        app_ = std::make_unique<engine::Application>(s);
        app_->world().loadNow("Map06");
        frames(10);
    }
    ~Map06World() {
        // The application goes first and the globals are reset after it, so anything written to
        // them while the world is torn down is cleared too.
        app_.reset();
        G::resetToDefaults();
    }
    Map06World(const Map06World&) = delete;
    Map06World& operator=(const Map06World&) = delete;

    engine::World& world() { return app_->world(); }
    game::PlayersController& pc() { return *game::PlayersController::inst; }
    engine::Object& hero() { return world().findFirst<game::PlayerOneScript>()->object(); }
    engine::Body& body() { return *hero().get<engine::Body>(); }
    engine::Vec2 vel() { return body().velocity(); }
    void frames(int n) { app_->frames(n); }
    // Runs a frame before each test of the condition, so a condition that already holds still
    // costs one frame and returns 1. Returns the number of frames run, or -1 on time-out, which is
    // why callers assert a result above 0. The default of 300 frames is 6 seconds.
    int until(const std::function<bool()>& p, int maxFrames = 300) {
        for (int i = 1; i <= maxFrames; ++i) {
            frames(1);
            if (p()) return i;
        }
        return -1;
    }
    // Scripted input is filed under a frame number. Using the frame after the current one makes a
    // press or release take effect in the very next call to frames().
    uint64_t next() { return app_->clock().frameCount() + 1; }
    void press(const std::string& key) { app_->module<engine::Input>().script().press(next(), key); }
    void release(const std::string& key) { app_->module<engine::Input>().script().release(next(), key); }

    // Moves the hero without passing through the space between and replaces his velocity. Without
    // a second argument he starts from rest, whatever he was doing before.
    void place(engine::Vec3 at, engine::Vec2 v = {0, 0}) {
        hero().setPosition(at);
        body().setVelocity(v);
    }
    // In the pool, afloat and swimming: dropped in from above, as he would jump in.
    void swimming() {
        place(kOverPool);
        // A failed ASSERT returns only from this helper, which therefore has to return void. The
        // calling test carries on after it.
        ASSERT_GT(until([&] { return pc().isSwimming; }), 0);
        // Another 1.2 seconds let the plunge die down, so that the tests start from a settled
        // swimmer.
        frames(60);
    }
    void takeGlider() {
        place(kAtGliderPickup);
        ASSERT_GT(until([&] { return pc().isOnHangglider; }, 20), 0);
    }
    game::Sound& sound(const std::string& name) {
        // Returns a reference to the live entry, so playing() sees its current source. An unknown
        // name throws, which fails the test instead of reading as silence; an entry without a
        // source counts as not playing.
        for (game::Sound& s : world().findFirst<game::SoundManager>()->sounds)
            if (s.name == name) return s;
        throw std::runtime_error("no sound " + name);
    }
    bool playing(const std::string& name) { return sound(name).source && sound(name).source->isPlaying(); }

private:
    std::unique_ptr<engine::Application> app_;
};

// --- Entering and leaving water ---------------------------------------------------------------------

TEST(HeroWater, LeavingSwimmableWaterBoostsBySpeedAndShallowWaterNever) {
    struct Case {
        const char* name;
        bool swimmable;
        float vy;
        float boost;
    };
    // The boost depends on the vertical speed at the moment of leaving: 4.5 below 2, 2.5 from 2 up
    // to below 4, and nothing from 4 on. The values 1.9, 2, 3.9 and 4 sit on both sides of the two
    // limits, and sinking counts as slow.
    const std::vector<Case> cases = {
        {"still", true, 0, 4.5f},        {"rising slowly", true, 1.9f, 4.5f},
        {"rising at 2", true, 2, 2.5f},  {"rising at 3.9", true, 3.9f, 2.5f},
        {"rising at 4", true, 4, 0},     {"rising fast", true, 6, 0},
        {"sinking out", true, -1, 4.5f}, {"wading out of the shallows", false, 0, 0},
    };
    // One step of gravity has already acted when the speed is read: 9.81 * 0.02 = 0.1962. Leaving
    // at 2 therefore gives 2 + 2.5 - 0.1962 = 4.3038.
    constexpr float kStepGravity = 9.81f * 0.02f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Map06World m;
        // The hero must really be in the water state first, because the boost belongs to the step
        // in which he leaves it. Placing him in the air alone would test nothing.
        if (c.swimmable) {
            m.swimming();
        } else {
            m.place(kInShallows);
            ASSERT_GT(m.until([&] { return m.pc().isOnWater; }), 0);
            EXPECT_FALSE(m.pc().isSwimming) << "shallows are walked through";
        }
        // The sideways speed of 1 is there to be overwritten: after the step the speed must equal
        // movementSpeed times the current input.
        m.place(kOverPool, {1, c.vy});
        m.frames(1);
        EXPECT_FALSE(m.pc().isOnWater);
        EXPECT_FALSE(m.pc().isSwimming);
        EXPECT_NEAR(m.vel().y, c.vy + c.boost - kStepGravity, 0.02f);
        EXPECT_NEAR(m.vel().x, m.pc().movementSpeed * m.pc().xInput, 1e-4f) << "the horizontal speed is the walk's";
        // Out of the water he stands upright again, with the body's own gravity and collider.
        EXPECT_EQ(m.hero().eulerZ(), 0.0f);
        EXPECT_EQ(m.body().gravityScale(), m.pc().startingGravity);
        EXPECT_EQ(m.hero().child(0)->localPosition(), (engine::Vec3{0, 0, 0}));
        EXPECT_NEAR(m.pc().cc->offset().y, 0.2f, 1e-5f);
    }
}

TEST(HeroWater, EnteringWaterSwimsOnlyWhereItCanBeSwumAndCostsTheGliderThere) {
    struct Case {
        const char* name;
        engine::Vec3 at;
        bool glider;
        bool swims;
        bool keepsGlider;
    };
    const std::vector<Case> cases = {
        {"pool", kInPool, false, true, false},
        {"pool on the glider", kInPool, true, true, false},
        {"shallows", kInShallows, false, false, false},
        {"shallows on the glider", kInShallows, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Map06World m;
        // The glider is picked up on land before the hero is moved under water, since the loss is
        // judged on a hero who enters the water with it.
        if (c.glider) m.takeGlider();
        // Put straight under water, as though he had come from swimmable water (the water says whether
        // it can be swum when the body first touches it, before the head does).
        G::notSwimmable = !c.swims;
        m.place(c.at);
        ASSERT_GT(m.until([&] { return m.pc().isOnWater; }), 0);
        // One frame more than the first contact, so that the changes that follow from entering the
        // water have been made when they are checked.
        m.frames(1);
        EXPECT_EQ(m.pc().isSwimming, c.swims);
        EXPECT_EQ(m.pc().isOnHangglider, c.keepsGlider);
        // The flag alone is not enough: losing the glider must also remove its object from the
        // world, and keeping it must leave the object there.
        EXPECT_EQ(static_cast<bool>(m.world().findFirst<game::Hanglider>()), c.keepsGlider);
        const bool swimAnim = m.hero().get<engine::StateAnimator>()->getBoolParam("swimming");
        EXPECT_EQ(swimAnim, c.swims);
        if (c.swims) {
            // Lowered in his frame with his collider, under plain gravity.
            EXPECT_EQ(m.hero().child(0)->localPosition(), (engine::Vec3{0, -0.5f, 0}));
            // The collider drops by the same half unit as the hero's first child: 0.2 out of the
            // water minus 0.5 gives -0.3.
            EXPECT_NEAR(m.pc().cc->offset().y, -0.3f, 1e-5f);
            EXPECT_EQ(m.body().gravityScale(), 1.0f);
        }
    }
}

// --- Swimming -----------------------------------------------------------------------------------------

TEST(HeroWater, EachInputStrokesItsWayAndTheHeadLeads) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        engine::Vec2 direction; // the sign the displacement takes on each axis (0: not asked)
        bool stroking;
    };
    const std::vector<Case> cases = {
        {"no input", {}, {0, 0}, false},
        {"right", {"d"}, {1, 0}, true},
        {"left", {"a"}, {-1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Map06World m;
        m.swimming();
        const engine::Vec2 from = m.hero().position().xy();
        for (const std::string& k : c.keys)
            m.press(k);
        m.frames(25);
        const engine::Vec2 moved = m.hero().position().xy() - from;
        EXPECT_EQ(m.pc().isMoving, c.stroking);
        if (c.direction.x != 0) {
            // Multiplying by the wanted sign lets one check serve both directions: a move of -0.5
            // to the left times -1 is 0.5, which passes, while drifting the wrong way gives a
            // negative number.
            EXPECT_GT(moved.x * c.direction.x, 0.3f);
        }
        if (c.direction.y != 0) {
            EXPECT_GT(moved.y * c.direction.y, 0.1f);
        }
        if (c.stroking) {
            // Turned so that his up axis points along his velocity.
            const engine::Vec2 v = m.vel();
            // The angle of the velocity is measured from the x axis, the hero's turn from his up
            // axis, hence the 90 degrees. Swimming right gives 0 - 90 = -90, swimming left 180 -
            // 90 = 90.
            const float expected = engine::mathf::atan2Deg(v.y, v.x) - 90;
            // deltaAngle compares the two across the wrap at 360, so 270 and -90 count as equal.
            // The margin of 12 degrees leaves room for vertical drift and for a turn still under
            // way.
            EXPECT_NEAR(std::fabs(engine::mathf::deltaAngle(m.hero().eulerZ(), expected)), 0, 12);
            EXPECT_TRUE(m.playing("swimmingMiddle"));
        } else {
            EXPECT_EQ(m.hero().eulerZ(), 0.0f) << "upright when not stroking";
        }
        for (const std::string& k : c.keys)
            m.release(k);
        m.frames(2);
        EXPECT_FALSE(m.pc().isMoving);
        EXPECT_TRUE(m.pc().endSwimmingSound);
        EXPECT_FALSE(m.playing("swimmingMiddle")) << "letting go ends the stroke sound";
        EXPECT_EQ(m.playing("swimmingEnding"), c.stroking) << "the ending sound once, after a stroke";
    }
}

TEST(HeroWater, WaterThatHurtsOrMasksLavaLeavesTheWaterStateAsItWasForTheStep) {
    struct Case {
        const char* name;
        const char* tag;
        bool swimming;
    };
    const std::vector<Case> cases = {
        {"hurt, dry", "Hurt", false},         {"lava mask, dry", "LavaMask", false},
        {"hurt, swimming", "Hurt", true},     {"lava mask, swimming", "LavaMask", true},
        {"plain water, dry", "Water", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Map06World m;
        if (c.swimming)
            m.swimming();
        else
            m.frames(30);
        // Something of that tag on the water layer, around the head where the hero will be next.
        const engine::Vec3 at = c.swimming ? kHighOverTheDrop : engine::Vec3{-2, 0.4f, 0};
        engine::Object& mask = m.world().createObject("Mask");
        mask.setTag(c.tag);
        mask.setLayer(engine::Layers::index("Water"));
        // The box is centred 0.7 above the hero's target position and is 1.5 on each side, so it
        // surrounds his head. It is in place before he is moved, which makes the next step the
        // first one to touch it.
        mask.setPosition({at.x, at.y + 0.7f, 0});
        auto& box = mask.add<engine::BoxCollider>();
        box.setSize({1.5f, 1.5f});
        box.setTrigger(true);
        m.place(at);
        m.frames(1);
        // Plain water is the control case: from dry it must set wasOnWater in the same step. With
        // "Hurt" or "LavaMask" the flag keeps its earlier value, false when dry and true when
        // swimming, although isOnWater is true in all cases.
        const bool plain = std::string(c.tag) == "Water";
        EXPECT_TRUE(m.pc().isOnWater);
        // Neither entering nor leaving happens in such a step.
        EXPECT_EQ(m.pc().wasOnWater, c.swimming || plain);
        EXPECT_EQ(m.pc().isSwimming, c.swimming);
        if (c.swimming) {
            EXPECT_EQ(m.hero().child(0)->localPosition(), (engine::Vec3{0, -0.5f, 0}));
        }
    }
}

TEST(HeroWater, AStrokeRestartsItsSoundEveryStrokeLength) {
    Map06World m;
    m.swimming();
    m.press("d");
    m.frames(1);
    ASSERT_TRUE(m.pc().isMoving);
    // A stroke lasts timerStrokes; the next one starts when it has run out.
    const float stroke = m.pc().timerStrokes;
    // The frame that started the stroke has already taken its 0.02 seconds off the timer.
    EXPECT_NEAR(m.pc().timeToNextStroke, stroke - 0.02f, 1e-4f);
    // After one more frame the timer reads about stroke - 0.04, below the threshold, so the wait
    // cannot end at once. It ends when the timer has run down and been refilled to near its full
    // length.
    const int more = m.until([&] { return m.pc().timeToNextStroke > stroke - 0.03f; });
    EXPECT_NEAR(more * 0.02f, stroke, 0.03f);
}

// --- The glider ---------------------------------------------------------------------------------------

// Rising edges of a flap's lift.
int flapsSeen(Map06World& m, int frames, const std::function<void(int)>& input) {
    int flaps = 0;
    bool lifted = false;
    for (int i = 0; i < frames; ++i) {
        input(i);
        m.frames(1);
        // A flap shows as a rising speed above 2.5. Only the change from below to above counts, so
        // one flap that lasts many frames adds one, and a second flap needs the speed to have
        // dropped in between.
        const bool now = m.vel().y > 2.5f;
        if (now && !lifted) ++flaps;
        lifted = now;
    }
    return flaps;
}

TEST(HeroGlider, FlapsNeedSidewaysInputAndHalfTheCoolDownBetweenThem) {
    struct Case {
        const char* name;
        bool sideways;
        int secondPressAt; // frames after the first press
        int flaps;
    };
    // The second press comes 20 frames (0.4 seconds) or 30 frames (0.6 seconds) after the first,
    // on either side of half the cool-down. The first row uses the later press, so only the
    // missing sideways input can stop its flaps.
    const std::vector<Case> cases = {
        {"no sideways input", false, 30, 0},
        {"second press within half the cool-down", true, 20, 1},
        {"second press after half the cool-down", true, 30, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Map06World m;
        m.takeGlider();
        m.place(kHighOverTheDrop);
        if (c.sideways) m.press("d");
        ASSERT_GT(m.until([&] { return m.pc().isGliding; }), 0);
        EXPECT_EQ(m.body().gravityScale(), 0.2f);
        // Each press is released three frames later. Without the release before the second press,
        // the key would simply still be held and there would be no new press to react to.
        const int n = flapsSeen(m, 60, [&](int i) {
            if (i == 0 || i == c.secondPressAt) m.press("space");
            if (i == 3 || i == c.secondPressAt + 3) m.release("space");
        });
        EXPECT_EQ(n, c.flaps);
    }
}

TEST(HeroGlider, AHitWhileGlidingOnlyTakesTheGlider) {
    Map06World m;
    m.takeGlider();
    m.place(kHighOverTheDrop);
    ASSERT_GT(m.until([&] { return m.pc().isGliding; }), 0);
    const int health = G::inst->playerHealth;
    const int lives = G::lives;
    engine::Object& thorn = m.world().createObject("Thorn");
    thorn.setTag("Hurt");
    // The thorn is put right on the gliding hero, so contact comes within a few frames. Five are
    // allowed before the glider must be gone.
    thorn.setPosition(m.hero().position());
    thorn.add<engine::BoxCollider>().setTrigger(true);
    thorn.add<game::HurtPlayer>().DamagePoints = 1;
    ASSERT_GT(m.until([&] { return !m.pc().isOnHangglider; }, 5), 0);
    m.frames(2);
    EXPECT_FALSE(m.world().findFirst<game::Hanglider>()) << "the glider object is gone";
    EXPECT_FALSE(m.hero().get<engine::StateAnimator>()->getBoolParam("isonhangglider"));
    // Both counters are compared with the values taken before the hit: the thorn carries a damage
    // of 1, and none of it may reach the hero while the glider absorbs it.
    EXPECT_EQ(G::inst->playerHealth, health);
    EXPECT_EQ(G::lives, lives);
    EXPECT_FALSE(m.pc().isGliding);
    EXPECT_EQ(m.body().gravityScale(), m.pc().startingGravity);
}

TEST(HeroGlider, TiltsUpWhileRisingDownWhileSinkingMirroredFacingLeft) {
    struct Case {
        const char* name;
        const char* key;
        bool flap;
        float tilt;
    };
    // Rising tilts by 10 degrees and sinking by 20 the other way, and facing left flips both
    // signs. The flap is what makes the difference between rising and sinking here, as the
    // sideways key is held in every row.
    const std::vector<Case> cases = {
        {"rising, facing right", "d", true, 10},
        {"sinking, facing right", "d", false, -20},
        {"rising, facing left", "a", true, -10},
        {"sinking, facing left", "a", false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Map06World m;
        m.takeGlider();
        m.place(kHighOverTheDrop);
        m.press(c.key);
        ASSERT_GT(m.until([&] { return m.pc().isGliding; }), 0);
        if (c.flap) m.press("space");
        m.frames(40);
        engine::Object& glider = m.world().findFirst<game::Hanglider>()->object();
        // Measuring from 0 with deltaAngle brings the angle into a signed range, so a stored 340
        // compares as -20.
        EXPECT_NEAR(engine::mathf::deltaAngle(0, glider.eulerZ()), c.tilt, 1.0f);
        EXPECT_EQ(glider.localScale().x, m.pc().facingRight ? 1.0f : -1.0f);
        EXPECT_NEAR(glider.position().y, m.hero().position().y + 0.9f, 0.2f) << "above the hero";
        auto* anim = m.hero().get<engine::StateAnimator>();
        EXPECT_EQ(anim->getBoolParam("hanggliderup"), c.flap);
        EXPECT_EQ(anim->getBoolParam("hanggliderdown"), !c.flap);
    }
}

TEST(HeroGlider, AGroundJumpOnTheGliderSinksSlowlyFromItsApex) {
    Map06World m;
    m.takeGlider();
    m.frames(20);
    m.press("space");
    // Waits for the jump to be clearly under way. The gravity is then read on the way up, where
    // the glider must not yet slow anything.
    ASSERT_GT(m.until([&] { return m.vel().y > 1; }, 20), 0);
    EXPECT_EQ(m.body().gravityScale(), m.pc().startingGravity) << "rising at full gravity";
    ASSERT_GT(m.until([&] { return m.vel().y <= 0; }, 100), 0);
    m.frames(2);
    EXPECT_EQ(m.body().gravityScale(), 0.2f) << "from the apex on";
}

TEST(HeroGlider, LevelsOnTheGroundAndGlidesOnlyInTheAir) {
    Map06World m;
    m.takeGlider();
    // After 1.2 seconds on the ground the hero still owns the glider, but he is not gliding: his
    // own gravity applies and the glider has levelled out.
    m.frames(60);
    EXPECT_FALSE(m.pc().isGliding);
    EXPECT_EQ(m.body().gravityScale(), m.pc().startingGravity);
    EXPECT_NEAR(engine::mathf::deltaAngle(0, m.world().findFirst<game::Hanglider>()->object().eulerZ()), 0, 0.5f);
}

} // namespace
