// The small standalone foes on tests/fixtures/enemies/scenes/SmallFoes.json, each on its own island and
// from its shipped template: the slime's crawl, sight and touch; the frogs' hops, hurt leaps and hunts;
// the cube's moods and rolls; the training skeleton's patrol and attacks.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/standalone/cub_enemy.hpp"
#include "game/enemies/standalone/dummy_sekeleton_ai.hpp"
#include "game/enemies/standalone/green_frog.hpp"
#include "game/enemies/standalone/red_frog.hpp"
#include "game/enemies/standalone/slime.hpp"
#include "tests/game/enemies/standalone/foes_arena.hpp"

namespace {

// Drives the small standalone foes of one shared scene and checks what they do alone and near a
// hero. The fixture looks the foes up by name once and keeps them as Refs, which turn false when
// their object is destroyed, so a test can watch a foe disappear. A test typically puts its foe at
// a known x, writes AI fields such as timers directly to bring a decision forward, steps the world
// by frames or seconds, and then reads the AI, body or animator. The x values in the tables are
// places in the scene, so moving an island, block or wall there means changing them here.
class SmallFoes : public foestest::FoesArena {
protected:
    SmallFoes() : FoesArena("SmallFoes") {
        slime = world().findByName("Slime");
        greenFrog = world().findByName("GreenFrog");
        redFrog = world().findByName("RedFrog");
        cube = world().findByName("Cube");
        skeleton = world().findByName("Skeleton");
        // Gives the foes one update before a test body begins, so that the values a test writes
        // land on foes that have already run once.
        runFrames(1);
    }
    // The hero stays in the world even when the caller drops the returned Ref; a loop that needs a
    // fresh hero per case has to destroy the old one itself.
    engine::Ref<engine::Object> hero(engine::Vec2 at) { return spawn("Hero/PlayerOneParent", {at.x, at.y, 0}); }
    static float vx(engine::Object& o) { return o.get<engine::Body>()->velocity().x; }

    engine::Ref<engine::Object> slime, greenFrog, redFrog, cube, skeleton;
};

// --- Slime ---

TEST_F(SmallFoes, TheSceneTuningReachesEachFoe) {
    EXPECT_FLOAT_EQ(slime->get<game::Slime>()->walkSpeed, 1.5f);
    EXPECT_FLOAT_EQ(greenFrog->get<game::GreenFrog>()->jumpForce, 18);
    // Later tests build on this value: the red frog jumps with the full 24 while wandering and
    // with half of it, 12, while hunting.
    EXPECT_FLOAT_EQ(redFrog->get<game::RedFrog>()->tempJumpForce, 24);
    EXPECT_FLOAT_EQ(cube->get<game::CubEnemy>()->radius, 5);
    EXPECT_FLOAT_EQ(skeleton->get<game::DummySekeletonAI>()->rangeToPlayer, 1.5f);
    EXPECT_EQ(greenFrog->get<game::EnemiesDamage>()->currentHealth, 100);
    EXPECT_EQ(redFrog->get<game::EnemiesDamage>()->currentHealth, 200);
    EXPECT_EQ(cube->get<game::EnemiesDamage>()->currentHealth, 3000);
}

TEST_F(SmallFoes, TheSlimeTurnsAtItsEdgeAndAtWalls) {
    auto* ai = slime->get<game::Slime>();
    struct Case {
        const char* name;
        float x;
        bool facingRight;
    };
    for (const Case& c : {Case{"edge", -40.8f, true}, Case{"block", -43.8f, true}, Case{"wall", -48.6f, false}}) {
        slime->setPosition({c.x, 0.25f, 0});
        // Flip is a toggle, so it is called only when the slime faces the other way; an
        // unconditional call would spoil the cases that already start with the right facing.
        if (ai->isFacingRight != c.facingRight) ai->Flip();
        // At the walk speed of 1.5 this is at most 0.45 units of travel, so each start x must lie
        // close to its obstacle. A second turn within this time would restore the old facing and
        // fail the check.
        runSeconds(0.3);
        EXPECT_NE(ai->isFacingRight, c.facingRight) << c.name;
    }
    EXPECT_TRUE(slime->get<engine::StateAnimator>()->getBoolParam("Walking"));
}

TEST_F(SmallFoes, TheSlimeRunsAtAHeroItSeesAndTurnsToOneBehindUnlessAWallHidesHim) {
    auto* ai = slime->get<game::Slime>();
    struct Case {
        const char* name;
        float slimeX, heroX;
        bool sees;
        bool turned;
    };
    // Each case starts with the slime facing right, so a hero at a smaller x is behind it. The
    // block lies between -44.5 and -41.8 and hides a hero 2.7 units ahead, while 8 units is too
    // far even with nothing in the way.
    for (const Case& c :
         {Case{"ahead", -47, -45, true, false}, Case{"behind", -45.5f, -47.5f, true, true},
          Case{"behindTheBlock", -44.5f, -41.8f, false, false}, Case{"tooFar", -49, -41, false, false}}) {
        engine::Ref<engine::Object> h = hero({c.heroX, 0.4f});
        if (!ai->isFacingRight) ai->Flip();
        slime->setPosition({c.slimeX, 0.25f, 0});
        // The slime may still be running from the case before; without this reset it would carry
        // that speed into the new place.
        slime->get<engine::Body>()->setVelocity({0, 0});
        h->get<engine::Body>()->setVelocity({0, 0});
        runFrames(2);
        // Sight is read through the speed: a slime that sees the hero has its moveSpeed raised to
        // runSpeed, otherwise it keeps another speed.
        EXPECT_EQ(ai->moveSpeed == ai->runSpeed, c.sees) << c.name;
        EXPECT_EQ(!ai->isFacingRight, c.turned) << c.name;
        // The old hero has to be gone, with a frame run after it, before the next case; otherwise
        // the slime could react to two heroes at once.
        world().destroy(h.get());
        runFrames(1);
    }
}

TEST_F(SmallFoes, TheSlimeTurnsAwayFromATouchAndIgnoresTheHeroForTwoSeconds) {
    auto* ai = slime->get<game::Slime>();
    slime->setPosition({-46, 0.25f, 0});
    // Only 0.7 units from the slime, on the side it faces, so the two touch almost at once.
    hero({-45.3f, 0.4f});
    runSeconds(0.2);
    EXPECT_FALSE(ai->isFacingRight) << "turned away from the touch";
    EXPECT_FALSE(ai->canChase);
    // Brings the total to 1.7 s, still inside the two seconds of blindness; the 0.6 s further down
    // brings it to 2.3 s, past their end.
    runSeconds(1.5);
    EXPECT_FLOAT_EQ(ai->moveSpeed, ai->walkSpeed) << "blind to him for 2 s";
    runSeconds(0.6);
    EXPECT_TRUE(ai->canChase);
}

TEST_F(SmallFoes, ADeadSlimeStopsAndIsGoneHalfASecondLater) {
    auto* damage = slime->get<game::EnemiesDamage>();
    damage->TakeDamage(nullptr, 5, false, false);
    // Read without running a frame: the damage call itself must mark the slime dead.
    EXPECT_TRUE(slime->get<game::Slime>()->dead);
    // The two waits bracket the half second: at 0.4 s the Ref must still hold, at 0.6 s it must be
    // empty.
    runSeconds(0.4);
    EXPECT_TRUE(slime);
    runSeconds(0.2);
    EXPECT_FALSE(slime);
}

// --- Frogs ---

TEST_F(SmallFoes, AGreenFrogHopsOnItsTimerAndCannotBePushedWhileItSits) {
    auto* frog = greenFrog->get<game::GreenFrog>();
    auto* body = greenFrog->get<engine::Body>();
    float highest = 0;
    int hops = 0;
    bool up = false;
    // 260 frames are about 4.33 s. Hops at 1, 2.5 and 4 s fall inside, and the next one at 5.5 s
    // is well outside, so the count of three tolerates a few frames of drift.
    for (int i = 0; i < 60 * 4 + 20; ++i) {
        runFrames(1);
        highest = std::max(highest, greenFrog->position().y);
        const bool rising = body->velocity().y > 0.5f;
        // Counts only the change from not rising to rising; one hop rises for many frames and
        // would otherwise be counted many times.
        if (rising && !up) ++hops;
        up = rising;
    }
    EXPECT_EQ(hops, 3) << "at 1 s, then every 1.5 s";
    EXPECT_GT(highest, 0.6f);
    EXPECT_FLOAT_EQ(greenFrog->position().x, -10) << "straight up";
    // Now about half a second after the third hop, so the frog must have landed again before its x
    // is expected to be frozen.
    runSeconds(0.2);
    EXPECT_TRUE(body->frozenX());
    (void)frog;
}

TEST_F(SmallFoes, AHitFrogLeapsAwayFromTheHeroAndRestsStunned) {
    struct Case {
        const char* name;
        float heroOffset;
        float leapX;
    };
    // The sideways leap is the hero's offset times -20: 1.5 gives -30, away from a hero on the
    // right, and -2 gives 40, away from one on the left. The upward part is 20 in both cases.
    for (const Case& c : {Case{"heroRight", 1.5f, -30}, Case{"heroLeft", -2, 40}}) {
        greenFrog->setPosition({-10, 0.25f, 0});
        auto* frog = greenFrog->get<game::GreenFrog>();
        frog->direction = c.heroOffset; // where it last saw him
        // Puts the next hop half a second away, well inside the stun, so that a stun which failed
        // to hold it back would show.
        frog->timerLeft = 0.5f;
        // The capture has to exist before the blow, because the leap's sideways force is looked
        // for in the log lines written from here on.
        engine::LogCapture log;
        greenFrog->get<game::EnemiesDamage>()->TakeDamage(nullptr, 1, false, false);
        runFrames(1);
        EXPECT_TRUE(frog->stoned) << c.name;
        EXPECT_FLOAT_EQ(frog->newForce.x, c.leapX) << c.name;
        EXPECT_FLOAT_EQ(frog->newForce.y, 20) << c.name;
        EXPECT_TRUE(log.contains(engine::formatShortest(c.leapX))) << c.name;
        EXPECT_TRUE(greenFrog->get<engine::StateAnimator>()->getBoolParam("Stoned")) << c.name;
        const float hopTimer = frog->timerLeft;
        runSeconds(4.8);
        EXPECT_TRUE(frog->stoned) << c.name;
        // The timer keeps running below zero during the stun: from roughly 0.5 it falls to about
        // -4.3 in 4.8 s. A hop would have set it back to a positive interval and broken this
        // check.
        EXPECT_LT(frog->timerLeft, hopTimer - 4) << "no hop while stunned: " << c.name;
        // The stun is bracketed too: it still holds at about 4.8 s and is over at about 5.2 s.
        runSeconds(0.4);
        EXPECT_FALSE(frog->stoned) << c.name;
        EXPECT_FALSE(greenFrog->get<game::EnemiesDamage>()->hitPauseBool) << c.name;
        // The same frog is used for the second case, so it gets time to finish its recovery before
        // it is moved and hit again.
        runSeconds(4);
    }
}

TEST_F(SmallFoes, ARedFrogWandersAtFullForceAndHuntsANearHeroInHalfHops) {
    auto* frog = redFrog->get<game::RedFrog>();
    // A timer below zero makes the jump due in the very next frame, which saves waiting for the
    // frog's own interval.
    frog->timerLeft = -1;
    runFrames(1);
    EXPECT_FLOAT_EQ(frog->jumpForce, 24) << "full force while no hero is near";
    EXPECT_FLOAT_EQ(frog->newForce.x, -7) << "a positive scale faces left";
    // Lets the first jump play out, so that the hero is placed relative to where the frog has come
    // down.
    runSeconds(2.5);
    hero({redFrog->position().x + 3, 0.4f});
    runFrames(2);
    frog->timerLeft = -1;
    runFrames(1);
    EXPECT_TRUE(frog->isChaseingPlayer);
    EXPECT_FLOAT_EQ(redFrog->localScale().x, -3.5f) << "faces the hero on its right";
    // Half of the full 24. The sideways force keeps its size of 7 and only changes sign with the
    // facing.
    EXPECT_FLOAT_EQ(frog->jumpForce, 12);
    EXPECT_FLOAT_EQ(frog->newForce.x, 7);
    EXPECT_NEAR(frog->timerLeft, 1, 0.02f) << "the hunt's own interval";
}

TEST_F(SmallFoes, ARedFrogLandingWithAHoleOnTheSideItFacesTurnsOnce) {
    auto* frog = redFrog->get<game::RedFrog>();
    redFrog->setLocalScale({-3.5f, 3.5f, 1}); // facing right, toward the island's end
    redFrog->setPosition({19.75f, 0.6f, 0});
    // A timer this long keeps the frog from jumping during the test. That matters because
    // isChangeing, once set by a turn, is meant to hold until the next jump.
    frog->timerLeft = 100;
    frog->isChangeing = false;
    runSeconds(0.5);
    EXPECT_TRUE(frog->isChangeing);
    EXPECT_FLOAT_EQ(redFrog->localScale().x, 3.5f);
    redFrog->setLocalScale({-3.5f, 3.5f, 1});
    // The small upward push lifts the frog so that it lands a second time beside the same hole.
    // With isChangeing still set, the facing put back by hand has to stay.
    redFrog->get<engine::Body>()->setVelocity({0, 1});
    runSeconds(0.5);
    EXPECT_FLOAT_EQ(redFrog->localScale().x, -3.5f) << "no second turn before its next jump";
}

TEST_F(SmallFoes, ARedFrogTurnsAtAWall) {
    auto* frog = redFrog->get<game::RedFrog>();
    redFrog->setPosition({10.45f, 0.25f, 0});
    // With no hop due, the turn can only come from the wall beside the frog.
    frog->timerLeft = 100;
    runSeconds(0.3);
    EXPECT_FLOAT_EQ(redFrog->localScale().x, -3.5f);
    EXPECT_TRUE(frog->isTouchingWall);
}

// --- Cube ---

struct CubeCase {
    const char* name;
    float heroOffset;
    // Index into the cube's faces; -1 stands for no sprite at all.
    int face;
    // Covers two effects that must change together, the Hurt tag and the red material colour.
    bool angry;
};

// As a parameterised fixture it runs every row as a test of its own on a freshly loaded scene, so
// no cube state passes from one distance to the next.
class SmallFoesCube : public SmallFoes, public ::testing::WithParamInterface<CubeCase> {};

TEST_P(SmallFoesCube, TheCubesFaceAndTemperFollowTheHerosDistance) {
    const CubeCase& c = GetParam();
    auto* ai = cube->get<game::CubEnemy>();
    // A bare object takes the hero's place, so distance alone drives the cube and no touch can
    // stun it.
    engine::Object& mark = make("HeroMark");
    mark.setPosition({cube->position().x + c.heroOffset, 0.5f, 0});
    ai->player = &mark;
    ai->wallRightBool = ai->wallLeftBool = true; // no rolls in this table
    runFrames(2);
    auto* sprite = cube->get<engine::SpriteView>();
    // The negative index is sorted out before the cast, because as a size_t it would become a huge
    // number and read outside the faces.
    const std::shared_ptr<engine::Sprite> face = c.face < 0 ? nullptr : ai->faces[static_cast<size_t>(c.face)];
    EXPECT_EQ(sprite->sprite, face) << c.name;
    EXPECT_EQ(cube->hasTag("Hurt"), c.angry) << c.name;
    EXPECT_EQ(sprite->ownMaterial()->getColor("_Color") == (engine::Color{1, 0, 0, 1}), c.angry) << c.name;
}

// The rows sit on and around the limits. Above 4.5 the cube shows face 0, at exactly 4.5 it has no
// sprite, and below that it shows face 2. At exactly 2 it is still calm, and the -1.5 row shows
// that anger goes by distance on either side. The names become part of the test names, so they
// must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Distances, SmallFoesCube,
                         ::testing::Values(CubeCase{"far", 4.75f, 0, false}, CubeCase{"atWatch", 4.5f, -1, false},
                                           CubeCase{"watching", 3, 2, false}, CubeCase{"atAnger", 2, 2, false},
                                           CubeCase{"angry", -1.5f, 2, true}),
                         [](const ::testing::TestParamInfo<CubeCase>& param) { return std::string(param.param.name); });

TEST_F(SmallFoes, ARollIsAQuarterTurnOfEighteenSteps) {
    auto* ai = cube->get<game::CubEnemy>();
    struct Case {
        float speed;
        float degrees;
        double atLeast;
    };
    // The speed is the degrees turned per step. At 5 a quarter turn takes 90 / 5 = 18 steps, and
    // 18 steps of 0.01 s give 0.18 s. At 7 the division leaves a remainder, so 13 steps overshoot
    // to 91 degrees in 0.13 s.
    for (const Case& c : {Case{5, 90, 0.18}, Case{7, 91, 0.13}}) {
        cube->setRotation(engine::Quat::identity());
        cube->setPosition({50, 0.5f, 0});
        ai->_rollSpeed = c.speed;
        const double start = world().clock().gameTime();
        ai->Assemble({1, 0, 0});
        EXPECT_TRUE(ai->isMoving);
        while (ai->isMoving)
            runFrames(1);
        // Only a lower limit, since the end of a roll is noticed on a frame boundary and may come
        // a little later.
        EXPECT_GE(world().clock().gameTime() - start, c.atLeast);
        // A roll to the right turns clockwise, which lowers the angle: a quarter turn reads as
        // 270, and 360 - 270 gives 90. The fmod brings an unturned cube to 0 instead of 360.
        EXPECT_NEAR(std::fmod(360 - cube->eulerZ(), 360.f), c.degrees, 0.01f) << "speed " << c.speed;
    }
}

TEST_F(SmallFoes, TheCubeNeverRollsIntoAWallOrAHole) {
    auto* ai = cube->get<game::CubEnemy>();
    engine::Object& mark = make("HeroMark");
    ai->player = &mark;
    struct Case {
        const char* name;
        float x;
        float heroOffset;
        bool rolls;
    };
    // The offsets are all under 2, near enough to anger the cube. The two rows at 59.6 differ only
    // in the hero's side: the cube rolls with him on the left and stays put with him on the right,
    // where the ground ends.
    for (const Case& c : {Case{"open", 50, 1.5f, true}, Case{"wallAhead", 54.2f, 1.9f, false},
                          Case{"holeAhead", 59.6f, -1.5f, true}, Case{"holeBehindHero", 59.6f, 1.5f, false}}) {
        cube->setRotation(engine::Quat::identity());
        cube->setPosition({c.x, 0.5f, 0});
        // At 4 units the cube watches but is not angry, so it stays in place while its probes
        // catch up with the new position.
        mark.setPosition({c.x + 4, 0.5f, 0});
        runFrames(3); // the probes of the new place first
        mark.setPosition({c.x + c.heroOffset, 0.5f, 0});
        runSeconds(0.1);
        // Accepts a roll in progress as well as a turn already made, so the check does not depend
        // on how far the roll has come after 0.1 s.
        EXPECT_EQ(ai->isMoving || std::abs(cube->eulerZ()) > 1, c.rolls) << c.name;
        // The next case moves the cube, so a roll that is still running has to finish first.
        while (ai->isMoving)
            runFrames(1);
    }
}

TEST_F(SmallFoes, ATouchStunsTheCubeForTwoSecondsButItStaysHarmful) {
    auto* ai = cube->get<game::CubEnemy>();
    hero({51.5f, 0.4f});
    runSeconds(0.3);
    ASSERT_TRUE(cube->hasTag("Hurt"));
    runSeconds(1);
    ASSERT_TRUE(ai->touched);
    EXPECT_EQ(cube->get<engine::SpriteView>()->sprite, ai->faces[1]);
    EXPECT_FALSE(ai->isMoving);
    EXPECT_TRUE(cube->hasTag("Hurt"));
    // Imitates a roll that is interrupted: the flag is set by hand, and switching the object off
    // and on has to clear it, as no roll is there to do so at its end.
    ai->isMoving = true;
    cube->setOwnActive(false);
    cube->setOwnActive(true);
    EXPECT_FALSE(ai->isMoving) << "a roll cut short by a deactivation does not lock the cube";
}

// --- Training skeleton ---

TEST_F(SmallFoes, TheSkeletonTurnsAtAnEdgeWithGroundBehindAndWalksOffASingleTile) {
    auto* ai = skeleton->get<game::DummySekeletonAI>();
    // The island ends near 89.6 with ground behind the skeleton, so it has to turn before that x;
    // direction and scale change sign together.
    skeleton->setPosition({88.5f, 0.5f, 0});
    runSeconds(1.5);
    EXPECT_EQ(ai->movementDir, (engine::Vec2{-1, 0}));
    EXPECT_EQ(skeleton->localScale().x, -1);
    EXPECT_LT(skeleton->position().x, 89.6f);
    skeleton->setPosition({100, 0.5f, 0});
    skeleton->get<engine::Body>()->setVelocity({0, 0});
    // Remembers the direction left over from the first half, because on the single tile it must
    // stay as it is, whichever way it points.
    const engine::Vec2 dir = ai->movementDir;
    runSeconds(1);
    EXPECT_EQ(ai->movementDir, dir) << "no ground behind: no turn";
    EXPECT_GT(std::abs(skeleton->position().x - 100), 0.1f) << "walked on over an edge";
}

TEST_F(SmallFoes, TheSkeletonAttacksAtMostOncePerCooldownAndHoldsStillForItsSecondAttack) {
    auto* ai = skeleton->get<game::DummySekeletonAI>();
    skeleton->setPosition({85, 0.5f, 0});
    // The hero is 1.2 units away, inside the skeleton's reach of 1.5.
    engine::Ref<engine::Object> h = hero({86.2f, 0.4f});
    // Freezing the hero keeps a blow from knocking him out of reach, which would spoil the count
    // of attacks below.
    h->get<engine::Body>()->setConstraints(engine::BodyConstraints::FreezeAll);
    engine::LogCapture log;
    for (int i = 0; i < 10 && ai->canAttack; ++i)
        runFrames(1);
    ASSERT_FALSE(ai->canAttack);
    // The skeleton has two attacks and either may come first. stopMoving tells them apart here,
    // before the animation clears it, so the standstill is checked only when it applies.
    const bool second = ai->stopMoving;
    const float x = skeleton->position().x;
    runSeconds(0.5);
    EXPECT_TRUE(log.contains("Cannot attack, still on cooldown!"));
    EXPECT_FALSE(ai->stopMoving) << "its animation began";
    if (second) {
        EXPECT_NEAR(skeleton->position().x, x, 0.05f) << "held still for the second attack";
    }
    int attacks = 0;
    // Starts false so that the cooldown already running is not counted; an attack is counted only
    // when canAttack drops after having been true.
    bool ready = false;
    for (int i = 0; i < 60 * 5; ++i) {
        runFrames(1);
        if (ready && !ai->canAttack) ++attacks;
        ready = ai->canAttack;
    }
    // The five seconds begin about half a second into a cooldown, so attacks come at roughly 1.5
    // and 3.5 s and a third would be due only at 5.5 s.
    EXPECT_EQ(attacks, 2) << "one every 2 s";
}

TEST_F(SmallFoes, ABrokenSkeletonNeitherWalksNorAttacks) {
    auto* ai = skeleton->get<game::DummySekeletonAI>();
    skeleton->setPosition({85, 0.5f, 0});
    runSeconds(0.5);
    skeleton->get<game::EnemiesDamage>()->TakeDamage(nullptr, 5, false, false);
    ASSERT_TRUE(skeleton->get<game::EnemiesDamage>()->dead);
    EXPECT_FALSE(ai->enabled());
    const float x = skeleton->position().x;
    engine::Ref<engine::Object> h = hero({x + 1, 0.4f});
    h->get<engine::Body>()->setConstraints(engine::BodyConstraints::FreezeAll);
    engine::LogCapture log;
    // Longer than the cooldown of two seconds, so canAttack could have become true again after a
    // single swing; the silent log below covers that possibility.
    runSeconds(3);
    EXPECT_NEAR(skeleton->position().x, x, 0.05f);
    EXPECT_TRUE(ai->canAttack) << "no swing at the hero in reach";
    EXPECT_FALSE(log.contains("Cannot attack, still on cooldown!"));
}

} // namespace
