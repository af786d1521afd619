// The older standalone beast (the shipped Enemies/WildBoar on tests/fixtures/enemies/scenes/Animals.json):
// the angry band loop by the hero's distance, the calm loop by time, the ledge rules, fences, the contact
// rules and the death.
#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/project.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/physics_material.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/standalone/animal_ai.hpp"
#include "tests/game/enemies/standalone/foes_arena.hpp"

namespace {

// Steers one scene-placed beast into a known situation, steps the game a frame or a short while,
// and reads back what its AI left in its flags, timers, velocity and animator. The tests place the
// beast at rest, pin it to one action, then overwrite the fields that matter, since pinning resets
// the timers and sight flags. Choices come from the global random generator, fed with scripted
// integers whose order must match the order of the draws; the base arena clears the script at the
// end.
class AnimalAIArena : public foestest::FoesArena {
protected:
    AnimalAIArena() : FoesArena("Animals") {
        boar = world().findByName("Boar");
        ai = boar->get<game::AnimalAI>();
        body = boar->get<engine::Body>();
        // One frame runs before a test writes its own values, so whatever the beast sets up in its
        // first update cannot overwrite them later.
        runFrames(1);
    }
    // Holds the beast in one action for good, so that one frame shows what that action does.
    void holdIn(bool game::AnimalAI::*action) {
        // Clearing comes before the chosen flag is set, so that the flag set last stands alone.
        ai->RebootBehaveBools();
        ai->firstTime = false;
        ai->firstSight = false;
        ai->TimerDoingSomething = 0;
        // A length of 1000 s with the timer at 0 keeps the next decision out of reach of these
        // short runs. A test that wants a decision lowers the length and raises the timer after
        // this call.
        ai->TimeToDoNextThing = 1000;
        (*ai).*action = true;
    }
    // Places the beast at rest, facing right.
    void put(float x) {
        // Only position, scale and velocity are reset here. walkDirection and the probe offsets
        // keep their values, so a test that reuses the beast after a turn must restore them
        // itself.
        place(*boar, {x, 0.4f});
        body->setVelocity({0, 0});
    }

    engine::Ref<engine::Object> boar;
    engine::Ref<game::AnimalAI> ai;
    engine::Ref<engine::Body> body;
};

TEST_F(AnimalAIArena, TheSceneTuningReachesTheBeastAndItsHealth) {
    EXPECT_EQ(ai->moveSpeed, 2);
    EXPECT_EQ(ai->moveSpeedBackwards, 5);
    EXPECT_EQ(boar->get<game::EnemiesDamage>()->currentHealth, 2);
    EXPECT_TRUE(ai->isBoar);
    EXPECT_EQ(ai->boarSounds.size(), 2u);
    // The fence layer is in the mask while the beast is calm; the fence test below ends by finding
    // it gone from an angry one.
    EXPECT_TRUE(ai->StuckMask.contains(engine::Layers::index("AnimalsFence")));
}

// --- The angry band loop ---

struct BandCase {
    const char* name;
    float distance;
    bool firstSight;
    // Near the hero 0 steps back, 1 stops and 2 bites; in the far band 0 chases and 1 stops.
    int draw;                     // the scripted choice
    bool game::AnimalAI::*chosen; // none: nothing chosen
    // No action in the table lasts 0.05 s, the length preset by the test, so finding 0.05
    // afterwards proves that nothing was chosen.
    float length;                 // the action's length; the old one when nothing is chosen
};

class AnimalAIBands : public AnimalAIArena, public ::testing::WithParamInterface<BandCase> {};

TEST_P(AnimalAIBands, TheDecisionFollowsTheHerosDistanceBand) {
    const BandCase& c = GetParam();
    engine::Ref<engine::Object> hero = spawn("Hero/PlayerOneParent", {-78 + c.distance, 0.4f, 0});
    runFrames(2);
    // The two frames after the spawn may have moved both bodies, so beast and hero are set back to
    // their exact places before the frame that counts.
    put(-78);
    ai->isAgressive = true;
    holdIn(&game::AnimalAI::isStopping);
    ai->TimeToDoNextThing = 0.05f; // the last action's length, over
    // A timer of 1 s against a length of 0.05 s makes the decision due in the very next frame.
    ai->TimerDoingSomething = 1;
    ai->firstSight = c.firstSight;
    hero->setPosition({-78 + c.distance, 0.4f, 0});
    engine::Random::global().scriptIntegers({c.draw});
    runFrames(1);
    ASSERT_TRUE(ai->player) << "the hero stands in the sight line";
    EXPECT_NEAR(ai->distanceToPlayer, c.distance, 1e-3);
    EXPECT_FALSE(ai->firstSight);
    // With no chosen action the member pointer is null and equals none of the four, so all the
    // flags must be false, even isStopping, which holdIn had set. The old action is thus dropped
    // although no new one replaces it.
    for (bool game::AnimalAI::*flag : {&game::AnimalAI::isChaseing, &game::AnimalAI::isStopping,
                                       &game::AnimalAI::issteppingBack, &game::AnimalAI::isPatrolling})
        EXPECT_EQ((*ai).*flag, flag == c.chosen) << c.name;
    EXPECT_FLOAT_EQ(ai->TimeToDoNextThing, c.length);
}

// The near band holds 6.15 but not 6.25. The far band is open at both ends: 7 and 10 choose
// nothing, 7.05 and 9.95 do. On first sight the far band's choices and lengths apply at other
// distances too: at 3 a draw of 0 chases for 0.5 s instead of stepping back, and at 6.6, where
// nothing is normally chosen, a draw of 1 stops for 0.2 s.
INSTANTIATE_TEST_SUITE_P(Bands, AnimalAIBands,
                         ::testing::Values(BandCase{"nearStepBack", 3, false, 0, &game::AnimalAI::issteppingBack, 0.5f},
                                           BandCase{"nearStop", 6.15f, false, 1, &game::AnimalAI::isStopping, 0.1f},
                                           BandCase{"pastNearLimit", 6.25f, false, 0, nullptr, 0.05f},
                                           BandCase{"between", 6.6f, false, 0, nullptr, 0.05f},
                                           BandCase{"atFarLow", 7, false, 0, nullptr, 0.05f},
                                           BandCase{"farChase", 7.05f, false, 0, &game::AnimalAI::isChaseing, 0.5f},
                                           BandCase{"farStop", 9.95f, false, 1, &game::AnimalAI::isStopping, 0.2f},
                                           BandCase{"atFarHigh", 10, false, 0, nullptr, 0.05f},
                                           BandCase{"beyond", 11, false, 0, nullptr, 0.05f},
                                           BandCase{"firstSightClose", 3, true, 0, &game::AnimalAI::isChaseing, 0.5f},
                                           BandCase{"firstSightBetween", 6.6f, true, 1, &game::AnimalAI::isStopping,
                                                    0.2f}),
                         [](const ::testing::TestParamInfo<BandCase>& param) { return std::string(param.param.name); });

TEST_F(AnimalAIArena, ABiteFiresOnceAndTheNextDecisionWaitsForItsLength) {
    spawn("Hero/PlayerOneParent", {-75, 0.4f, 0});
    runFrames(2);
    put(-78);
    ai->isAgressive = true;
    holdIn(&game::AnimalAI::isStopping);
    ai->TimeToDoNextThing = 0;
    ai->TimerDoingSomething = 1;
    // The hero stands 3 ahead, inside the near band, where a draw of 2 is the bite.
    engine::Random::global().scriptIntegers({2});
    runFrames(1);
    EXPECT_FLOAT_EQ(ai->TimeToDoNextThing, 0.2f);
    // The flag is already down at the end of the deciding frame, while the animator shows the bite
    // one frame later.
    EXPECT_FALSE(ai->isMeleeAttack) << "one trigger per decision";
    runFrames(1);
    EXPECT_EQ(boar->get<engine::StateAnimator>()->stateName(), "Bite");
    runSeconds(0.1);
    EXPECT_LT(ai->TimerDoingSomething, 0.2f) << "no new decision before the bite's 0.2 s";
}

TEST_F(AnimalAIArena, SteppingBackMovesAwayFromTheHeroAndChasingRunsAtHim) {
    spawn("Hero/PlayerOneParent", {-68, 0.4f, 0});
    runFrames(2);
    put(-72);
    ai->isAgressive = true;
    holdIn(&game::AnimalAI::issteppingBack);
    runSeconds(0.5);
    // Half a second at 5 a second is up to 2.5 units, so the half unit asked for leaves ample room
    // for a slow start.
    EXPECT_LT(boar->position().x, -72.5f) << "backed away at 5 a second";
    EXPECT_TRUE(boar->get<engine::StateAnimator>()->getBoolParam("Running"));
    holdIn(&game::AnimalAI::isChaseing);
    runFrames(1);
    // The chase runs at 5, not at the walking speed of 2, and reaches it in its first frame.
    EXPECT_FLOAT_EQ(body->velocity().x, 5);
}

// --- The calm loop ---

TEST_F(AnimalAIArena, ACalmBeastPatrolsThreeSecondsAndRestsTwoGruntingAtEachChoice) {
    engine::SoundSource* voice = boar->get<engine::SoundSource>();
    put(-75);
    ai->firstTime = true;
    // A choice uses two draws, the grunt first and the action second, so the script has to
    // alternate them.
    engine::Random::global().scriptIntegers({0, 0, 0, 1}); // grunt, patrol, grunt, rest
    runFrames(1);
    ASSERT_TRUE(ai->isPatrolling);
    EXPECT_EQ(ai->TimerDoingSomething, 0) << "the choice takes its frame";
    EXPECT_TRUE(voice->isPlaying());
    runSeconds(1);
    EXPECT_GT(boar->position().x, -74) << "walks right at 2";
    EXPECT_TRUE(boar->get<engine::StateAnimator>()->getBoolParam("Walking"));
    // Together with the second above this makes 3.1 s, just past the three-second patrol, so the
    // second pair of draws has been used and the rest has begun.
    runSeconds(2.1);
    EXPECT_TRUE(ai->isStopping);
    EXPECT_FLOAT_EQ(ai->TimeToDoNextThing, 2);
    // Two frames let the walk die out before the resting place is noted. The 1.5 s that follow
    // still end inside the 2 s rest, so no draw beyond the script is needed.
    runFrames(2);
    const float x = boar->position().x;
    runSeconds(1.5);
    EXPECT_NEAR(boar->position().x, x, 0.01f);
    EXPECT_FALSE(boar->get<engine::StateAnimator>()->getBoolParam("Walking"));
}

// --- Ledges, walls and fences ---

struct LedgeCase {
    const char* name;
    float x;
    // The starting value of forceBackBool, which lets the beast walk on over a ledge where it
    // would otherwise turn.
    bool forceBack;
    float walkDirection; // after the step
    bool walksOn;
};

class AnimalAILedges : public AnimalAIArena, public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(AnimalAILedges, APatrolAtALedgeTurnsWalksOnOrStops) {
    const LedgeCase& c = GetParam();
    put(c.x);
    holdIn(&game::AnimalAI::isPatrolling);
    // Written after holdIn, so that nothing done there can change the starting value.
    ai->forceBackBool = c.forceBack;
    runFrames(1);
    EXPECT_EQ(ai->walkDirection, c.walkDirection) << c.name;
    EXPECT_EQ(boar->localScale().x, c.walkDirection) << c.name;
    // A beast that walks on must end with the latch set, even if it began without it, as at x 0.
    // Turning and stopping both leave it at zero speed for this frame.
    if (c.walksOn) {
        EXPECT_FLOAT_EQ(body->velocity().x, 2) << c.name;
        EXPECT_TRUE(ai->forceBackBool) << c.name;
    } else {
        EXPECT_FLOAT_EQ(body->velocity().x, 0) << c.name;
    }
}

// The first two rows share one spot and differ in the latch alone: without it the beast turns,
// with it it walks on. In the other three there is no ground behind to turn back to, so what lies
// beyond the gap decides: safe ground lets it cross, nothing or spikes hold it facing right at
// zero speed.
INSTANTIATE_TEST_SUITE_P(Ledges, AnimalAILedges,
                         ::testing::Values(LedgeCase{"groundBehindTurns", -30.5f, false, -1, false},
                                           LedgeCase{"latchedWalksOn", -30.5f, true, 1, true},
                                           LedgeCase{"noGroundBehindSafeBeyond", 0, false, 1, true},
                                           LedgeCase{"noGroundBehindNothingBeyond", 10, false, 1, false},
                                           LedgeCase{"noGroundBehindSpikesBeyond", 20, false, 1, false}),
                         [](const ::testing::TestParamInfo<LedgeCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(AnimalAIArena, ATurnFlipsEveryOffsetAndTheFacing) {
    ai->Turn();
    EXPECT_EQ(ai->walkDirection, -1);
    EXPECT_FLOAT_EQ(ai->distance, -0.8f);
    EXPECT_FLOAT_EQ(ai->distanceBackwards, -0.8f);
    EXPECT_FLOAT_EQ(ai->distanceNextStep, -1.6f);
    EXPECT_FLOAT_EQ(ai->hitWallD, -0.85f);
    EXPECT_EQ(boar->localScale(), (engine::Vec3{-1, 1, 1}));
    // The turn negates the scale instead of writing 1 or -1, so a beast drawn at 0.7 keeps its
    // size: -0.7 becomes 0.7.
    boar->setLocalScale({-0.7f, 0.7f, 1});
    ai->Turn();
    EXPECT_EQ(boar->localScale(), (engine::Vec3{0.7f, 0.7f, 1}));
}

TEST_F(AnimalAIArena, FencesStopOnlyACalmBeastAndWallsStopBoth) {
    struct Case {
        const char* name;
        float x;
        bool angry;
        bool turns;
    };
    // One beast serves all three cases, and the calm one comes first, while its mask still holds
    // the fence layer.
    for (const Case& c : {Case{"calmAtFence", -61, false, true}, Case{"angryAtFence", -61, true, false},
                          Case{"angryAtWall", -46, true, true}}) {
        put(c.x);
        // The calm case ends in a turn, which negates the direction and the four offsets. Without
        // this reset the next case would probe to the left, away from its fence.
        ai->walkDirection = 1;
        ai->distance = 0.8f;
        ai->distanceBackwards = 0.8f;
        ai->distanceNextStep = 1.6f;
        ai->hitWallD = 0.85f;
        ai->isAgressive = c.angry;
        holdIn(&game::AnimalAI::isPatrolling);
        runFrames(1);
        EXPECT_EQ(ai->walkDirection == -1, c.turns) << c.name;
    }
    EXPECT_FALSE(ai->StuckMask.contains(engine::Layers::index("AnimalsFence")));
}

// --- Contacts and death ---

TEST_F(AnimalAIArena, BumpingIntoAnotherEnemyTurnsIt) {
    put(-75);
    holdIn(&game::AnimalAI::isPatrolling);
    engine::Ref<engine::Object> other = spawn("Enemies/WildBoar", {-73.3f, 0.4f, 0});
    other->get<game::AnimalAI>()->firstTime = false;
    // The other beast gets no action and a long wait, so it stands still and the meeting depends
    // on the walker alone. At 2 a second the walker covers at most 1 of the 1.7 units between
    // their centres.
    other->get<game::AnimalAI>()->TimeToDoNextThing = 1000;
    runSeconds(0.5);
    EXPECT_EQ(ai->walkDirection, -1);
}

TEST_F(AnimalAIArena, ADeadBeastSwitchesOffItsTusksLegsAndItselfAndCries) {
    put(-75);
    holdIn(&game::AnimalAI::isPatrolling);
    auto* damage = boar->get<game::EnemiesDamage>();
    // Damage of 5 exceeds the 2 health checked in the tuning test, so one blow kills.
    damage->TakeDamage(nullptr, 5, false, false);
    runFrames(1);
    EXPECT_FALSE(ai->enabled());
    EXPECT_FALSE(boar->findChild("Tusks")->ownActive());
    EXPECT_FALSE(boar->findChild("Legs")->ownActive());
    EXPECT_EQ(body->material(), ai->frictionWhenDead);
    EXPECT_EQ(boar->get<engine::SoundSource>()->clip, ai->boarDie);
    EXPECT_FALSE(boar->get<engine::StateAnimator>()->getBoolParam("Walking"));
    const float x = boar->position().x;
    runSeconds(1);
    // A living patrol would cover about 2 units in this second.
    EXPECT_NEAR(boar->position().x, x, 0.1f);
}

} // namespace
