// The melee trees on the shipped goblin and skeleton: which branch acts for each state of the sensors
// and the hero, the strike's cool-down, the step back and its ends, the shield carrier's late turn and
// the skeleton's stun.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/audio.hpp"
#include "game/enemies/body/enemies_standing_still.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/melee/check_enemy_in_attack_range.hpp"
#include "game/enemies/melee/task_attack_melee.hpp"
#include "game/enemies/melee/task_patrol_way_points.hpp"
#include "game/enemies/sensors/ray_casts_checkers.hpp"
#include "game/enemies/trees/stars_that_follow.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "tests/game/enemies/melee/melee_arena.hpp"

namespace {

using meleetest::MeleeArena;

// Each value picks its own block of checks in the switch below. TurnsAtEdge adds to Patrols a
// limit that must not be passed, and TurnsToHero is a chase that has to go left.
enum class Acts { Patrols, TurnsAtEdge, Chases, TurnsToHero, Strikes, Dead };

// heroX is a place in the arena and not a distance: -1.3 is 0.7 ahead of a goblin at -2 that faces
// right.
struct ChoiceCase {
    const char* name;
    engine::Vec2 goblinAt;
    float facing;
    float heroX; // far away for none
    bool dead;
    Acts acts;
    // Read by the TurnsAtEdge cases alone; 100 lies far off the floor for the rest. 4.75 is the
    // left face of the Block, centred on 5 and 0.5 wide, and 10.1 is just past the floor's end at
    // 10.
    float edge = 100; // where the ground ahead ends or a wall begins
};

class MeleeTreeChoice : public MeleeArena {};

// One second of the tree, by what the goblin did in it.
TEST_F(MeleeTreeChoice, EachSensorStateLeadsToItsBranch) {
    // The Block is 1.5 high and stands between 3.6 and 6.2, which hides the hero in the fifth
    // case. The slope falls from 1.456 at x -8 to 0 at x -4, so at -6 its surface is at 0.728 and
    // a goblin placed at 1.25 starts about half a unit above it, much as on the flat.
    const std::vector<ChoiceCase> cases = {
        {"hero out of sight", {-2, 0.5f}, 1, -60, false, Acts::Patrols},
        {"hero in sight ahead", {-2, 0.5f}, 1, 0.5f, false, Acts::Chases},
        {"hero behind", {-2, 0.5f}, 1, -4.2f, false, Acts::TurnsToHero},
        {"hero in reach", {-2, 0.5f}, 1, -1.3f, false, Acts::Strikes},
        {"hero hidden by ground", {3.6f, 0.5f}, 1, 6.2f, false, Acts::TurnsAtEdge, 4.75f},
        {"at a gap", {9.75f, 0.5f}, 1, -60, false, Acts::TurnsAtEdge, 10.1f},
        {"on a slope", {-6, 1.25f}, 1, -60, false, Acts::Patrols},
        {"dead", {-2, 0.5f}, 1, -1.3f, true, Acts::Dead},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& g = goblin(c.goblinAt, c.facing);
        engine::Object& h = hero(c.heroX);
        if (c.dead) g.get<game::EnemiesDamage>()->dead = true;
        const float startX = c.goblinAt.x;
        // The furthest right and left of the start. Both begin at 0, so most minus least is the
        // width of ground covered even when the goblin has come back to where it began.
        float most = 0, least = 0;
        bool struck = false, turned = false;
        for (int i = 0; i < 180; ++i) {
            runFrames(1);
            // Latched over all frames, since a strike is over long before the loop ends. Entering
            // one of the three attack states is enough.
            struck = struck || animState(g) == "Attack" || animState(g) == "Attack2" || animState(g) == "Attack3";
            most = std::max(most, g.position().x - startX);
            least = std::min(least, g.position().x - startX);
            turned = turned || g.localScale().x < 0;
        }
        switch (c.acts) {
        case Acts::Patrols:
            EXPECT_EQ(targetOf(g), nullptr);
            EXPECT_GT(most - least, 0.3f) << "walked its ground";
            break;
        case Acts::TurnsAtEdge:
            EXPECT_EQ(targetOf(g), nullptr);
            // The furthest x reached plus a margin of 0.3 must stay short of the edge. Beside the
            // Block that stops the goblin before 4.45, and at the gap before 9.8, which is barely
            // past its start at 9.75.
            EXPECT_LT(c.goblinAt.x + most + 0.3f, c.edge) << "never went on past the wall or the gap";
            EXPECT_TRUE(turned);
            break;
        case Acts::Chases:
            EXPECT_EQ(targetOf(g), &h);
            EXPECT_GT(most, 1.0f) << "ran at the hero";
            break;
        case Acts::TurnsToHero:
            EXPECT_EQ(targetOf(g), &h);
            EXPECT_LT(g.localScale().x, 0);
            EXPECT_LT(least, -0.7f) << "ran at him";
            break;
        case Acts::Strikes:
            EXPECT_TRUE(struck);
            break;
        case Acts::Dead:
            EXPECT_FALSE(struck);
            EXPECT_EQ(animState(g), "Dead");
            EXPECT_LT(most - least, 0.05f);
            break;
        }
        // The next case is placed in the same world, so this pair is removed and a frame run
        // first; a leftover hero could otherwise be sighted by the next goblin.
        world().destroy(&g);
        world().destroy(&h);
        runFrames(1);
    }
}

TEST_F(MeleeTreeChoice, SightingCryPlaysOnlyAtTheFirstSightingOfItsLife) {
    engine::Object& g = goblin({-2, 0.5f});
    engine::Object& h = hero(0);
    runFrames(2);
    auto& audio = app.module<engine::Audio>();
    ASSERT_EQ(targetOf(g), &h);
    auto* host = g.get<game::GoblinsMelee>();
    const int cries = audio.startedCount("goblinSees");
    EXPECT_EQ(cries, 1);
    // Takes the target away while the hero stays where he is, so the tree has to sight him afresh.
    // An unchanged count then shows that the cry does not come with every new target.
    host->root()->SetData("target", {});
    runFrames(2);
    EXPECT_EQ(targetOf(g), &h) << "seen again";
    EXPECT_EQ(audio.startedCount("goblinSees"), cries);
}

TEST_F(MeleeTreeChoice, NoticedHeroIsChasedAgainWithoutANewSightingWithinSightPlusOne) {
    engine::Object& g = goblin({-2, 0.5f});
    engine::Object& h = hero(0);
    runFrames(2);
    ASSERT_EQ(targetOf(g), &h);
    h.setPosition({g.position().x - 3.5f, 0.4f, 0}); // behind, past the sight rays
    runFrames(3);
    EXPECT_EQ(targetOf(g), &h) << "not forgotten";
    EXPECT_LT(g.localScale().x, 0) << "turned and chases";
}

TEST_F(MeleeTreeChoice, SkeletonStunnedByAShieldHitStandsStillWithStarsFor2Seconds) {
    engine::Object& s = skeleton({-2, 0.5f});
    hero(-1.3f);
    runFrames(2);
    auto* host = s.get<game::SkeletonMelee>();
    // Set directly in place of a shield hit, with the hero 0.7 ahead and so within reach: without
    // the stun the skeleton would have someone to strike.
    host->isStoned = true;
    const float x = s.position().x;
    bool struck = false;
    // 110 frames are about 1.83 seconds, still inside the stun. The 30 run further down bring it
    // to 140, about 2.33 seconds, when it must be over.
    for (int i = 0; i < 110; ++i) {
        runFrames(1);
        struck = struck || animState(s) == "Attack";
    }
    EXPECT_FALSE(struck);
    EXPECT_FALSE(walking(s));
    EXPECT_NEAR(s.position().x, x, 0.01f);
    EXPECT_TRUE(host->isStoned);
    // isStoned stays true for the whole stun, so stars made whenever it is seen would pile up
    // frame by frame. starsInstantiated has to drop again with the stun so that both flags are as
    // they were before it.
    EXPECT_EQ(world().findAll<game::StarsThatFollow>().size(), 1u) << "one set of stars per stun";
    runFrames(30);
    EXPECT_FALSE(host->isStoned);
    EXPECT_FALSE(host->starsInstantiated);
}

TEST_F(MeleeTreeChoice, ShieldKnockIsTheLightOneForArrowsOnly) {
    engine::Object& s = skeleton({-2, 0.5f});
    runFrames(1);
    auto& audio = app.module<engine::Audio>();
    for (const auto& [small, clip] : std::vector<std::pair<bool, const char*>>{{true, "skeletonShieldHitSmall"},
                                                                               {false, "skeletonShieldHitHuge"}}) {
        SCOPED_TRACE(clip);
        // Compared with the count before the call, so that only this one knock is measured.
        const int before = audio.startedCount(clip);
        s.get<game::SkeletonMelee>()->ShieldHitSound(small);
        EXPECT_EQ(audio.startedCount(clip), before + 1);
    }
}

// --- The close-combat node on its own, with the goblin's tree idle ------------------------------------

class AttackNode : public MeleeArena {
protected:
    // The tree is switched off before the first frame, leaving the goblin to the tests' own
    // Evaluate calls. The hero stands 0.7 ahead of it and is set as the target by hand, since no
    // sighting branch runs to do it.
    AttackNode() {
        enemy = &goblin({-2, 0.5f});
        heroBody = &hero(-1.3f);
        enemy->get<game::GoblinsMelee>()->setEnabled(false);
        runFrames(3);
        node.emplace(*enemy);
        node->SetData("target", heroBody);
    }
    // Evaluates the node once a frame; counts the strikes it fired.
    int evaluate(int frames) {
        int strikes = 0;
        for (int i = 0; i < frames; ++i) {
            runFrames(1);
            // Cleared before each Evaluate, so that a trigger found set afterwards can only come
            // from that call. Without this, one strike whose trigger was still waiting would be
            // counted again in the next frame.
            enemy->get<engine::StateAnimator>()->resetTriggerParam("Attacking");
            node->Evaluate();
            if (enemy->get<engine::StateAnimator>()->getBoolParam("Attacking")) ++strikes;
        }
        return strikes;
    }
    game::GoblinsMelee& host() { return *enemy->get<game::GoblinsMelee>(); }

    engine::Object* enemy = nullptr;
    engine::Object* heroBody = nullptr;
    // Optional because the node needs the goblin, which exists only once the fixture's constructor
    // has made it.
    std::optional<game::CheckEnemyInAttackRange> node;
};

TEST_F(AttackNode, WithItsCoolDownRunningItNeverStrikes) {
    node->attackCoolDown = true;
    // Far more than 200 frames can use up, so the cool-down cannot end during the test.
    node->attackCooldownTimer = 1000;
    int strikes = 0;
    for (int i = 0; i < 200; ++i) {
        strikes += evaluate(1);
        // A step back is cut off as soon as it starts. The goblin so stays near the hero, and the
        // frames go on testing whether it strikes rather than how it retreats.
        if (host().isSteppingBack) node->StopSteppingBack();
    }
    EXPECT_EQ(strikes, 0);
}

TEST_F(AttackNode, StrikesAtMostOncePerCoolDown) {
    int strikes = 0;
    // 115 frames are about 1.92 seconds, which ends the count before another strike can fall due.
    for (int i = 0; i < 115; ++i) {
        strikes += evaluate(1);
        if (host().isSteppingBack) node->StopSteppingBack();
    }
    EXPECT_EQ(strikes, 1) << "one strike in the first 1.9 s";
}

struct StepBackEnd {
    const char* name;
    float heroX;
    bool touching;
    engine::Vec2 at;
    float timeLeft; // of the 3 s a step back may last
};

TEST_F(AttackNode, SteppingBackEndsOnEachOfItsStops) {
    // At 9.9 with the hero on its left, the goblin has the floor's end at 10 at its back. At -9.7
    // the wall's face at -10 is 0.3 behind it. With the hero at 0.6 he is 2.6 away, which is
    // already too far to go on backing off.
    const std::vector<StepBackEnd> cases = {
        {"the hero touches it", -1.3f, true, {-2, 0.5f}, 3},
        {"no ground behind", 9.2f, false, {9.9f, 0.5f}, 3},
        {"a wall behind", -8.6f, false, {-9.7f, 0.5f}, 3},
        {"beyond sight less half a unit", 0.6f, false, {-2, 0.5f}, 3},
        {"three seconds passed", -1.3f, false, {-2, 0.5f}, 0.01f},
    };
    for (const StepBackEnd& c : cases) {
        SCOPED_TRACE(c.name);
        enemy->setPosition({c.at.x, c.at.y, 0});
        // Turns the goblin towards the hero, so that behind it is the side away from him, where
        // the ground and the wall are looked for.
        enemy->setLocalScale({c.heroX > c.at.x ? 1.f : -1.f, 1, 1});
        heroBody->setPosition({c.heroX, 0.4f, 0});
        runFrames(1);
        enemy->get<game::EnemiesStandingStill>()->playerIsTouching = c.touching;
        // One node serves all the cases and each case ends the step back, so the waiting flag, the
        // time left and the host's flag are set anew every time.
        node->_waiting = false;
        node->timeToStepBack = c.timeLeft;
        host().isSteppingBack = true;
        EXPECT_EQ(node->Evaluate(), game::BehaviorTree::NodeState::FAILURE);
        EXPECT_FALSE(host().isSteppingBack);
        // The time goes back to its full 3 whichever stop ended the step, even from 0.01, so the
        // next step back does not inherit a spent clock.
        EXPECT_FLOAT_EQ(node->timeToStepBack, 3);
    }
}

TEST_F(AttackNode, SteppingBackWithRoomBehindBacksAwayFromTheHero) {
    heroBody->setPosition({-1.3f, 0.4f, 0});
    host().isSteppingBack = true;
    runFrames(1);
    // Read after the frame and just before Evaluate, with no frame in between, so the difference
    // is the move the node makes itself and not one made by physics.
    const float x = enemy->position().x;
    node->Evaluate();
    EXPECT_TRUE(walking(*enemy));
    EXPECT_LT(enemy->position().x, x) << "away from the hero on its right";
}

TEST_F(AttackNode, ShieldCarrierWithItsBackToTheHeroWaitsBeforeTurning) {
    host().hasShield = true;
    enemy->setLocalScale({-1, 1, 1}); // the hero is to its right
    int frames = 0;
    // RUNNING is expected in every frame, the one in which it turns included. The cap of 200
    // frames is about 3.3 seconds, past the 2.05 allowed, so a goblin that never turns fails
    // instead of looping on.
    while (enemy->localScale().x < 0 && frames < 200) {
        runFrames(1);
        EXPECT_EQ(node->Evaluate(), game::BehaviorTree::NodeState::RUNNING);
        EXPECT_FALSE(walking(*enemy));
        ++frames;
    }
    const float waited = static_cast<float>(frames) / 60.f;
    EXPECT_GE(waited, 0.2f);
    EXPECT_LE(waited, 2.05f);
    EXPECT_GT(enemy->localScale().x, 0) << "turned at last";
}

// --- The leaves no shipped tree builds -------------------------------------------------------------

TEST_F(AttackNode, PlainStrikeLeafStrikesOnceASecondAndForgetsADeadHero) {
    game::TaskAttackMelee strike(*enemy);
    strike.SetData("target", heroBody);
    int strikes = 0;
    // 130 frames are about 2.17 seconds, room for two strikes a second apart but not for a third.
    for (int i = 0; i < 130; ++i) {
        runFrames(1);
        enemy->get<engine::StateAnimator>()->resetTriggerParam("Attacking");
        strike.Evaluate();
        strikes += enemy->get<engine::StateAnimator>()->getBoolParam("Attacking");
    }
    EXPECT_EQ(strikes, 2);
    game::GlobalVarsInGame::playerIsDead = true;
    // 61 frames are just over a second, so a strike falls due within them wherever the leaf's
    // timer stood, and by then the dead hero must have been dropped.
    for (int i = 0; i < 61; ++i) {
        runFrames(1);
        strike.Evaluate();
    }
    EXPECT_EQ(strike.GetData("target").get(), nullptr);
}

TEST_F(AttackNode, WaypointLeafWalksAtTheHostSpeedAndWaitsASecondAtEach) {
    engine::Object& a = make("A");
    a.setPosition({-1, 0.5f, 0});
    engine::Object& b = make("B");
    b.setPosition({-3, 0.5f, 0});
    enemy->setPosition({-2, 0.5f, 0});
    host().speed = 3;
    game::TaskPatrolWayPoints walk(*enemy, {&a, &b});
    int frames = 0;
    // From -2 to -1 at 3 units a second takes about 20 frames. The 120 only bound the loop if the
    // goblin never arrives.
    while (std::abs(enemy->position().x - a.position().x) > 0.01f && frames < 120) {
        runFrames(1);
        walk.Evaluate();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.f, 1 / 3.f, 0.05f) << "one unit at 3 a second";
    // 50 frames are 0.83 seconds, still within the wait of one second. The next 50 bring it to
    // 1.67, leaving about 0.67 seconds of walking, or 2 units at speed 3, well over the 0.5 asked
    // for.
    for (int i = 0; i < 50; ++i) {
        runFrames(1);
        walk.Evaluate();
    }
    EXPECT_NEAR(enemy->position().x, a.position().x, 0.02f) << "waiting";
    for (int i = 0; i < 50; ++i) {
        runFrames(1);
        walk.Evaluate();
    }
    EXPECT_LT(enemy->position().x, a.position().x - 0.5f) << "on to the next";
    EXPECT_LT(enemy->localScale().x, 0);
}

} // namespace
