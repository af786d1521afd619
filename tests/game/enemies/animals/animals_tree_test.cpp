// The animal tree on the shipped boar: calm wandering and the aggressive sight, charge and strike, the
// hesitation before turning, traps and the end of the ground, a bump into the hero, and the angry look.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/trees/animals_ai_tree.hpp"
#include "game/enemies/trees/boar_eyes_shader_and_lights.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

// A floor from x -10 to 10 ending in a gap on the right, a wall on the left, a block of ground at x 6
// that hides what lies behind it, and a trap strip at x -6.
class AnimalArena : public gamekit::GameTest {
protected:
    // The floor's top lies at y 0 (centre -0.5, height 1), and the trap covers x -6.25 to -5.75 as
    // a trigger, so it detects a boar without blocking it. The fixed seed makes the wandering
    // rolls repeat from run to run, which the calm and wandering rows below rely on.
    AnimalArena() {
        ground("Floor", {0, -0.5f}, {20, 1});
        ground("LeftWall", {-10.5f, 1.5f}, {1, 3});
        ground("Block", {6, 0.75f}, {0.5f, 1.5f});
        engine::Object& trap = make("Trap");
        trap.setTag("Hurt");
        trap.setLayer(engine::Layers::index("Traps"));
        trap.setPosition({-6, 0.05f, 0});
        auto& box = trap.add<engine::BoxCollider>();
        box.setSize({0.5f, 0.1f});
        box.setTrigger(true);
        engine::Random::global().seed(5);
    }

    // The position is the centre of the box: the block at x 6, 0.5 wide, has its faces at 5.75 and
    // 6.25, and the distances in the rows below count from those faces.
    engine::Object& ground(const char* name, engine::Vec2 at, engine::Vec2 size) {
        engine::Object& o = make(name);
        o.setTag("Ground");
        o.setLayer(engine::Layers::index("Ground"));
        o.setPosition({at.x, at.y, 0});
        o.add<engine::BoxCollider>().setSize(size);
        return o;
    }
    // The shipped boar, facing right at +1 and left at -1.
    engine::Object& boar(float x, float scaleX, bool angry) {
        // Facing lives in three places: the sign of the scale, isFacingRight and movementDir. They
        // are set together before a frame runs, because a boar whose flag and scale disagree would
        // make the turn checks below meaningless.
        engine::Object* o = engine::instantiate(world(), engine::TemplateRef("Enemies/Boar"), engine::Vec3{x, 0.4f, 0},
                                                engine::Quat::identity());
        o->setLocalScale({scaleX, 1, 1});
        auto* tree = o->get<game::AnimalsAITree>();
        tree->isFacingRight = scaleX > 0;
        tree->movementDir = {scaleX > 0 ? 1.f : -1.f, 0};
        tree->isAgressive = angry;
        return *o;
    }
    engine::Object& hero(float x) {
        return *engine::instantiate(world(), engine::TemplateRef("Hero/PlayerOneParent"), engine::Vec3{x, 0.4f, 0},
                                    engine::Quat::identity());
    }
    static game::AnimalsAITree& tree(engine::Object& b) { return *b.get<game::AnimalsAITree>(); }
    // The tree keeps the hero it has found under "target" on its root node. Null stands both for a
    // tree without a root and for one that has found nobody, so callers compare the result with
    // the hero's address.
    static engine::Object* targetOf(engine::Object& b) {
        auto* root = tree(b).root();
        return root ? root->GetData("target").get() : nullptr;
    }
    static const std::string& animState(engine::Object& b) { return b.get<engine::StateAnimator>()->stateName(); }
    static bool hurtOn(engine::Object& b) { return tree(b).hurtP->ownActive(); }
    void clear(std::initializer_list<engine::Object*> objects) {
        for (engine::Object* o : objects)
            world().destroy(o);
        // The frame after the destroys lets the removal go through before the next row spawns its
        // own boar and hero.
        runFrames(1);
    }
};

// The first look: only an aggressive animal looks, along its rays, and ground ahead nearer than the hero
// hides him.
TEST_F(AnimalArena, SightByMoodRaysAndGroundAhead) {
    struct Row {
        const char* name;
        bool angry;
        float boarX, facing, heroX;
        bool seen;
    };
    // A hero 3 units off is seen and one 5.5 off is not. In the two block rows with the hero
    // behind, the block's face is 0.75 ahead of the boar: a hero at 9 - 7 = +2 is farther than
    // that and stays hidden, while one at 2 - 5 = -3 counts as nearer and is seen.
    const std::vector<Row> rows = {
        {"calm, hero ahead", false, 0, 1, 3, false},
        {"aggressive, hero ahead", true, 0, 1, 3, true},
        {"aggressive, hero behind", true, 0, -1, 3, true},
        {"aggressive, hero beyond its sight", true, 0, 1, 5.5f, false},
        {"aggressive, hero behind a block ahead", true, 4, 1, 8, false},
        // The back ray weighs the ground ahead against the signed distance to the hero behind.
        {"aggressive, block ahead nearer than the hero behind", true, 7, -1, 9, false},
        {"aggressive, block ahead, hero behind to the left", true, 5, 1, 2, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine::Object& b = boar(r.boarX, r.facing, r.angry);
        engine::Object& h = hero(r.heroX);
        // Two frames give the tree its first look while the boar has hardly moved, so the
        // distances in the table still hold.
        runFrames(2);
        EXPECT_EQ(targetOf(b) == &h, r.seen);
        EXPECT_EQ(hurtOn(b), r.angry) << "the tusks hurt only while aggressive";
        clear({&b, &h});
    }
}

TEST_F(AnimalArena, CalmWandersAggressiveClosesInAndStrikes) {
    struct Row {
        const char* name;
        bool angry;
        float facing;
        bool strikes;
    };
    const std::vector<Row> rows = {
        {"calm", false, 1, false},
        {"aggressive, hero ahead", true, 1, true},
        {"aggressive, hero behind", true, -1, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine::Object& b = boar(0, r.facing, r.angry);
        engine::Object& h = hero(3);
        bool struck = false;
        float nearest = 3, moved = 0;
        // The 300 frames are five seconds. The state and the distances are gathered on each frame,
        // since a strike or a close approach may be over again by the end.
        for (int i = 0; i < 300; ++i) {
            runFrames(1);
            struck = struck || animState(b) == "Attack";
            nearest = std::min(nearest, std::abs(h.position().x - b.position().x));
            moved = std::max(moved, std::abs(b.position().x));
        }
        EXPECT_EQ(struck, r.strikes);
        // One bound serves both moods: a striking boar must come within 1.2 of the hero, and a
        // calm one, starting 3 away, must stay farther off for the whole run.
        EXPECT_EQ(nearest < 1.2f, r.strikes) << "came within " << nearest;
        EXPECT_GT(moved, 0.3f) << "wandered or charged";
        clear({&b, &h});
    }
}

TEST_F(AnimalArena, ChargesAtItsRunningSpeedAndStrikesWithACoolDown) {
    // The pair stands 4 apart on open floor between the trap and the block, so nothing but the
    // hero himself ends the charge.
    engine::Object& b = boar(-2, 1, true);
    engine::Object& h = hero(2);
    runFrames(2);
    ASSERT_EQ(targetOf(b), &h);
    float fastest = 0;
    float lastX = b.position().x;
    int strikes = 0;
    bool inAttack = false;
    for (int i = 0; i < 300; ++i) {
        runFrames(1);
        const float dt = static_cast<float>(world().clock().frameDt());
        // The difference is signed, and the hero is on the right, so a step backwards gives a
        // negative speed that cannot raise the maximum. At 2.5 units per second a frame of 1/60 s
        // moves the boar about 0.042.
        fastest = std::max(fastest, (b.position().x - lastX) / dt);
        lastX = b.position().x;
        const bool attacking = animState(b) == "Attack";
        // A strike counts on the frame the state is entered, so the many frames spent in one
        // "Attack" add up to one. With two seconds between them, strikes at about 0, 2 and 4 s are
        // the most that fit.
        if (attacking && !inAttack) ++strikes;
        inAttack = attacking;
    }
    EXPECT_GT(fastest, 2.0f);
    EXPECT_LE(fastest, 2.5f + 1e-3f) << "no faster than its running speed";
    EXPECT_GE(strikes, 1);
    EXPECT_LE(strikes, 3) << "five seconds hold at most three strikes two seconds apart";
}

TEST_F(AnimalArena, HesitatesBeforeTurningToAHeroBehindIt) {
    engine::Object& b = boar(0, -1, true);
    engine::Object& h = hero(3);
    int framesBeforeTurn = 0;
    // The scale is watched because it shows the turn as carried out. The cap of 200 frames, about
    // 3.3 s, lies beyond the 2.1 s allowed, so a boar that does not turn fails the upper bound
    // instead of looping forever.
    while (b.localScale().x < 0 && framesBeforeTurn < 200) {
        runFrames(1);
        ++framesBeforeTurn;
    }
    EXPECT_EQ(targetOf(b), &h) << "seen along its back ray";
    const double waited = framesBeforeTurn * world().clock().frameDt();
    EXPECT_GE(waited, 0.2);
    EXPECT_LE(waited, 2.1);
}

TEST_F(AnimalArena, NeverStepsOntoATrapNorOffItsGround) {
    struct Row {
        const char* name;
        bool angry;
        float boarX, facing, heroX;
        float limit; // the boar's x never passes it
    };
    // The trap's near edge is at -5.75, so a limit of -5.5 keeps the boar's centre a quarter unit
    // short of it. A hero at 60 or -60 is far out of sight and leaves the boar to its wandering.
    const std::vector<Row> rows = {
        {"charging at a hero beyond a trap", true, -4, -1, -8, -5.5f},
        {"wandering calm toward the trap", false, -4.5f, -1, 60, -5.5f},
        {"wandering calm toward the gap", false, 8.5f, 1, -60, 10},
        {"wandering aggressive toward the gap", true, 8.5f, 1, -60, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine::Object& b = boar(r.boarX, r.facing, r.angry);
        engine::Object& h = hero(r.heroX);
        float farthest = r.boarX;
        bool turned = false;
        for (int i = 0; i < 240; ++i) {
            runFrames(1);
            // The farthest point is the extreme in the direction the boar first faces, so the
            // minimum for a start to the left and the maximum for one to the right; walking back
            // does not hide an earlier step too far.
            farthest = r.facing < 0 ? std::min(farthest, b.position().x) : std::max(farthest, b.position().x);
            turned = turned || b.localScale().x != r.facing;
        }
        if (r.facing < 0) {
            EXPECT_GT(farthest, r.limit);
        } else {
            EXPECT_LT(farthest, r.limit);
        }
        EXPECT_GT(b.position().y, 0.2f) << "still on the floor";
        // This picks out the wandering rows. The charging boar is left out because its hero stays
        // ahead of it beyond the trap, so it may stand at the edge.
        if (r.heroX < -50 || r.heroX > 50) {
            EXPECT_TRUE(turned) << "it turns at the edge instead of standing there";
        }
        clear({&b, &h});
    }
}

TEST_F(AnimalArena, CalmBoarBumpingIntoTheHeroTurnsAway) {
    engine::Object& b = boar(0, 1, false);
    engine::Object& h = hero(1.5f);
    // No random turn on the way: the touch alone turns it.
    engine::Random::global().scriptIntegers(std::vector<int>(400, 99));
    // Both stay at -1 until their event happens. The touch is noted before the turn within a
    // frame, so a boar that turns on the very frame of the touch gives a difference of 0.
    int touchedAt = -1, turnedAt = -1;
    for (int i = 0; i < 120 && turnedAt < 0; ++i) {
        runFrames(1);
        // The tree's own flag is read here and not the scale: the flag flips at the touch, while
        // the scale follows after the pause checked below.
        const bool facingHim = (h.position().x > b.position().x) == tree(b).isFacingRight;
        if (touchedAt < 0 && tree(b).touchingPlayer) touchedAt = i;
        if (!facingHim) turnedAt = i;
    }
    // The generator is shared by the whole process, and a failed ASSERT leaves the test at once,
    // so the script is cleared before the first of them.
    engine::Random::global().clearScript();
    ASSERT_GE(touchedAt, 0);
    EXPECT_GE(turnedAt, touchedAt) << "it walked up to him first";
    EXPECT_LE(turnedAt - touchedAt, 2) << "and turns at once";
    EXPECT_GT(b.localScale().x, 0) << "and stands a moment before it walks away";
    runSeconds(1.1);
    EXPECT_LT(b.localScale().x, 0);
    EXPECT_FALSE(hurtOn(b));
    EXPECT_EQ(targetOf(b), nullptr);
}

TEST_F(AnimalArena, AHitAngersTheBoarAndItsLookChangesOnce) {
    engine::Object& b = boar(0, 1, false);
    engine::Object& h = hero(-3);
    runFrames(2);
    auto* view = b.get<engine::SpriteView>();
    auto* eyes = b.get<game::BoarEyesShaderAndLights>();
    auto* eye = b.findInChildren<engine::Light>(true);
    const auto calmMaterial = view->material;
    EXPECT_NE(calmMaterial, eyes->boarAgressive);
    EXPECT_FALSE(hurtOn(b));

    // The boar faces right and the hero stands behind it at -3. The hit names him as the striker,
    // and the boar must end up with him as its target.
    b.get<game::EnemiesDamage>()->TakeDamage(&h, 1, false, false);
    runFrames(2);
    EXPECT_TRUE(tree(b).isAgressive);
    EXPECT_TRUE(eyes->changed);
    EXPECT_EQ(eye->color.r, 1);
    EXPECT_EQ(eye->color.g, 0);
    EXPECT_EQ(eye->color.b, 0);
    EXPECT_TRUE(hurtOn(b));
    runSeconds(1);
    EXPECT_EQ(targetOf(b), &h) << "it turned and found the one who struck it";
}

} // namespace
