// The newer standalone beast (the shipped Enemies/Wolf on tests/fixtures/enemies/scenes/Animals.json):
// its decisions by mood, remembered hero, distance band and roll; the memory of a hero out of sight; the
// patrol at ledges and walls as its sensor reports them; the hero's touch; the death.
#include <optional>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/sensors/animal_check_borders_and_objects.hpp"
#include "game/enemies/standalone/new_animal_ai.hpp"
#include "tests/game/enemies/standalone/foes_arena.hpp"

namespace {

using State = game::NewAnimalAI::AIState;

// Puts a wolf into a chosen state, mood and place, then runs a frame or a few and checks the
// state, timer and facing it ends with. The wolf counts behaveTimer down and at zero draws two
// reals: the first picks the state, the second becomes the new timer, so the tests script them in
// pairs. Its sensor reports ground and walls and holds the same tuning asset as the AI, so facing
// has to be kept in step in both. Tests call put first, because it clears the remembered hero and
// the touch flags that they set afterwards.
class NewAnimalAIArena : public foestest::FoesArena {
protected:
    NewAnimalAIArena() : FoesArena("Animals") {
        wolf = world().findByName("Wolf");
        ai = wolf->get<game::NewAnimalAI>();
        nose = wolf->get<game::AnimalCheckBordersAndObjects>();
        body = wolf->get<engine::Body>();
        // The tuning asset is shared for the whole run and every turn flips two of its distances.
        ai->config->Distance = 0.8f;
        // Without this a test that ended after an odd number of turns would hand -0.8 to the next
        // one.
        ai->config->DistanceBackwards = 0.8f;
        // A plain marker used for its position, so a test can give the wolf a hero in mind without
        // a hero body that could touch it.
        mark = &make("HeroMark");
        runFrames(1);
    }
    // The wolf at rest facing right, deciding in this frame's roll unless told to wait.
    void put(float x, bool decideNow = true) {
        place(*wolf, {x, 0.4f});
        body->setVelocity({0, 0});
        // Scale, walkDirection and the sensor each record the facing, so all three are set to the
        // right together.
        ai->walkDirection = 1;
        nose->WhereIsFacing(true);
        // Zero makes a roll due in the next frame; 1000 keeps rolls out, so that a state change
        // must come from something else. The state and the mood are left for the test to set.
        ai->behaveTimer = decideNow ? 0 : 1000;
        ai->player = nullptr;
        ai->playerTouching = false;
        ai->playerIsOnBack = false;
        ai->forceChangeDir = false;
        ai->forceBackBool = false;
        ai->changeDirectionCooldown = 0;
    }
    // A remembered hero out of the sight line, `dx` ahead and `dy` above.
    void remember(float dx, float dy = 0) {
        // The offset is taken from where the wolf stands now, so this comes after put, which would
        // also wipe the remembered hero.
        mark->setPosition({wolf->position().x + dx, wolf->position().y + dy, 0});
        ai->player = mark;
    }

    engine::Ref<engine::Object> wolf;
    engine::Ref<game::NewAnimalAI> ai;
    engine::Ref<game::AnimalCheckBordersAndObjects> nose;
    engine::Ref<engine::Body> body;
    engine::Ref<engine::Object> mark;
};

TEST_F(NewAnimalAIArena, TheTuningComesFromTheAssetTheSceneNames) {
    EXPECT_EQ(wolf->get<game::EnemiesDamage>()->currentHealth, 3);
    // The decision cases lean on this limit: a hero at 1.2 is close enough to bite, one at 3 is
    // not.
    EXPECT_FLOAT_EQ(ai->config->AttackDistance, 1.5f);
    EXPECT_EQ(ai->config, nose->config) << "one asset for the beast and its sensor";
    EXPECT_EQ(ai->hurtP.get(), wolf->findChild("Jaws"));
    EXPECT_EQ(ai->playerMask, engine::Layers::mask({"Player"}));
}

// --- Decisions ---

struct DecisionCase {
    const char* name;
    bool angry;
    // No value differs from any distance: the wolf then rolls between wandering, resting and
    // turning.
    std::optional<float> heroAt; // ahead of the wolf; none: no hero in mind
    // Differs from the expected state except in the hero-behind row and the two cooling-down rows,
    // where the wolf must end as it began.
    State before;
    float roll;
    bool heroWasBehind;
    bool cooldownRunning;
    State after;
};

class NewAnimalAIDecisions : public NewAnimalAIArena, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(NewAnimalAIDecisions, TheRollPicksTheStateByMoodAndDistance) {
    const DecisionCase& c = GetParam();
    put(120);
    ai->isAgressive = c.angry;
    ai->currentState = c.before;
    // The flags, the cooldown and the remembered hero are written after put, which resets them.
    ai->playerIsOnBack = c.heroWasBehind;
    if (c.cooldownRunning) ai->changeDirectionCooldown = 2;
    if (c.heroAt) remember(*c.heroAt);
    engine::Random::global().scriptReals({c.roll, 4});
    runFrames(1);
    EXPECT_EQ(ai->currentState, c.after) << c.name;
    // The new length is stored whole in the deciding frame, and even a turn refused by the
    // cooldown renews it.
    EXPECT_FLOAT_EQ(ai->behaveTimer, 4) << c.name;
}

// An angry wolf with a hero at 5 or more chases or stops, at 3 it chases or steps back, at 1.2 it
// bites or steps back; the low roll gives the first of each pair. With no hero in mind mood shifts
// the limits: a roll of 0.6 turns an angry wolf but rests a calm one, which turns at 0.7. A calm
// wolf with a hero at 3 still wanders or rests as if he were not there.
INSTANTIATE_TEST_SUITE_P(
    Rolls, NewAnimalAIDecisions,
    ::testing::Values(
        DecisionCase{"farChase", true, 6, State::Stop, 0.2f, false, false, State::Chase},
        DecisionCase{"farStop", true, 6, State::Patrol, 0.7f, false, false, State::Stop},
        DecisionCase{"atMinDistanceChase", true, 5, State::Stop, 0.4f, false, false, State::Chase},
        DecisionCase{"midChase", true, 3, State::Stop, 0.2f, false, false, State::Chase},
        DecisionCase{"midStepBack", true, 3, State::Patrol, 0.7f, false, false, State::StepBack},
        DecisionCase{"midHeroWasBehind", true, 3, State::Patrol, 0.7f, true, false, State::Patrol},
        DecisionCase{"closeBite", true, 1.2f, State::Patrol, 0.2f, false, false, State::Attack},
        DecisionCase{"closeStepBack", true, 1.2f, State::Patrol, 0.7f, false, false, State::StepBack},
        DecisionCase{"angryAloneWanders", true, std::nullopt, State::Stop, 0.2f, false, false, State::Patrol},
        DecisionCase{"angryAloneRests", true, std::nullopt, State::Patrol, 0.5f, false, false, State::Stop},
        DecisionCase{"angryAloneTurns", true, std::nullopt, State::Patrol, 0.6f, false, false, State::ChangeDirection},
        DecisionCase{"angryTurnCoolingDown", true, std::nullopt, State::Stop, 0.6f, false, true, State::Stop},
        DecisionCase{"calmWanders", false, 3, State::Stop, 0.3f, false, false, State::Patrol},
        DecisionCase{"calmRests", false, 3, State::Patrol, 0.6f, false, false, State::Stop},
        DecisionCase{"calmTurns", false, std::nullopt, State::Patrol, 0.7f, false, false, State::ChangeDirection},
        DecisionCase{"calmTurnCoolingDown", false, std::nullopt, State::Stop, 0.7f, false, true, State::Stop}),
    [](const ::testing::TestParamInfo<DecisionCase>& param) { return std::string(param.param.name); });

TEST_F(NewAnimalAIArena, ABiteIsFollowedAtOnceByAStepBack) {
    put(120);
    ai->isAgressive = true;
    remember(1.2f);
    engine::Random::global().scriptReals({0.2f, 4});
    runFrames(1);
    ASSERT_EQ(ai->currentState, State::Attack);
    EXPECT_TRUE(ai->justAttacked);
    EXPECT_TRUE(wolf->findChild("Jaws")->ownActive()) << "the bite switches its jaws on";
    // At this distance so low a roll would normally bite, so the step back shows that the bite
    // just made rules out another.
    engine::Random::global().scriptReals({0.1f, 5});
    runFrames(1);
    EXPECT_EQ(ai->currentState, State::StepBack) << "decided again at once, and not a second bite";
    // The value 5 comes from the second pair, which proves a fresh decision although the first had
    // set the timer to 4.
    EXPECT_FLOAT_EQ(ai->behaveTimer, 5);
}

TEST_F(NewAnimalAIArena, NoDecisionBeforeTheTimerRunsOut) {
    put(120, false);
    ai->behaveTimer = 0.5f;
    ai->currentState = State::Stop;
    runSeconds(0.4);
    EXPECT_EQ(ai->currentState, State::Stop);
    EXPECT_NEAR(ai->behaveTimer, 0.1f, 0.02f);
}

// --- The remembered hero ---

TEST_F(NewAnimalAIArena, AHeroOutOfSightIsForgottenFarAwayOrOnAnotherLevel) {
    struct Case {
        const char* name;
        float dx, dy;
        bool kept;
    };
    // Distance and height are judged apart: 9 away is kept and 10.5 is not, 0.9 above is kept and
    // 1.5 above or below is not. The stored distance is the horizontal one without its sign, so -9
    // reads 9 and a hero 3 ahead and 0.9 up still reads 3.
    for (const Case& c :
         {Case{"near", 3, 0, true}, Case{"behind", -9, 0, true}, Case{"tooFar", 10.5f, 0, false},
          Case{"slightlyAbove", 3, 0.9f, true}, Case{"above", 3, 1.5f, false}, Case{"below", -3, -1.5f, false}}) {
        put(120, false);
        // A stopped wolf does not walk, so the distance measured in this frame is the one set up.
        ai->currentState = State::Stop;
        remember(c.dx, c.dy);
        runFrames(1);
        EXPECT_EQ(static_cast<bool>(ai->player), c.kept) << c.name;
        // A distance of 100 marks that no hero is remembered.
        EXPECT_FLOAT_EQ(ai->distanceToPlayer, c.kept ? std::abs(c.dx) : 100) << c.name;
    }
}

// --- Patrol at ledges and walls ---

struct PatrolCase {
    const char* name;
    float x;
    bool facingLeft;
    State after;
    bool walks;
    // Expected forceChangeDir: the turn has been asked for but the state has not changed yet.
    bool turnPending;
};

class NewAnimalAIPatrol : public NewAnimalAIArena, public ::testing::WithParamInterface<PatrolCase> {};

TEST_P(NewAnimalAIPatrol, ThePatrolStopsOrTurnsWhereTheGroundEndsOrAWallRises) {
    const PatrolCase& c = GetParam();
    put(c.x, false);
    // Facing left is set by hand rather than by a turn, so the scale, the direction, the sensor
    // and the sign of the back distance must all be changed here. The fixture restores the shared
    // distance for the next test.
    if (c.facingLeft) {
        wolf->setLocalScale({-1, 1, 1});
        ai->walkDirection = -1;
        nose->WhereIsFacing(false);
        ai->config->DistanceBackwards = -0.8f;
    }
    ai->currentState = State::Patrol;
    runFrames(1);
    EXPECT_EQ(ai->currentState, c.after) << c.name;
    EXPECT_EQ(body->velocity().x != 0, c.walks) << c.name;
    EXPECT_EQ(ai->forceChangeDir, c.turnPending) << c.name;
}

// A ledge changes the state at once and leaves no request behind, while a wall halts the wolf,
// keeps it in Patrol and leaves the turn pending. At x 10 this wolf walks on, where the older
// beast stops.
INSTANTIATE_TEST_SUITE_P(
    Ground, NewAnimalAIPatrol,
    ::testing::Values(PatrolCase{"openGround", 120, false, State::Patrol, true, false},
                      PatrolCase{"ledgeWithGroundBehind", -30.5f, false, State::ChangeDirection, false, false},
                      PatrolCase{"ledgeFacingLeft", 1.6f, true, State::ChangeDirection, false, false},
                      PatrolCase{"tileSafeBeyond", 0, false, State::Patrol, true, false},
                      PatrolCase{"tileNoTrapBeyond", 10, false, State::Patrol, true, false},
                      PatrolCase{"wallAhead", 139.0f, false, State::Patrol, false, true}),
    [](const ::testing::TestParamInfo<PatrolCase>& param) { return std::string(param.param.name); });

TEST_F(NewAnimalAIArena, ATurnFacesTheOtherWayAndFlipsTheSharedDistances) {
    put(120, false);
    ai->currentState = State::ChangeDirection;
    runFrames(1);
    EXPECT_EQ(ai->walkDirection, -1);
    EXPECT_EQ(wolf->localScale().x, -1);
    EXPECT_FLOAT_EQ(ai->config->Distance, -0.8f);
    EXPECT_FLOAT_EQ(ai->config->DistanceBackwards, -0.8f);
    // The sensor's own offsets are checked after a second frame, which also shows that the wolf
    // does not turn back again.
    runFrames(1);
    EXPECT_LT(nose->hitWallD, 0) << "the wall circle looks left";
    EXPECT_LT(nose->distanceNextStep, 0);
    EXPECT_LT(nose->_distance, 0) << "and so does the ground probe ahead";
    EXPECT_EQ(ai->currentState, State::Patrol) << "no turn pause left: back to the patrol";
    EXPECT_EQ(ai->walkDirection, -1) << "turned once";
}

TEST_F(NewAnimalAIArena, AnotherWolfOnTheSameTemplateSeesTheTurnInItsBackProbe) {
    // The tuning is one shared asset, and a turn flips its distances for every beast that holds it.
    engine::Ref<engine::Object> other = spawn("Enemies/Wolf", {100, 0.4f, 0});
    auto* otherNose = other->get<game::AnimalCheckBordersAndObjects>();
    // The same object, not an equal copy; the check on the other wolf's distance below rests on
    // this.
    ASSERT_EQ(otherNose->config, ai->config);
    put(120, false);
    ai->currentState = State::ChangeDirection;
    runFrames(1);
    ASSERT_EQ(ai->walkDirection, -1);
    EXPECT_FLOAT_EQ(otherNose->config->DistanceBackwards, -0.8f) << "its back probe now lies on its right";
    EXPECT_EQ(other->localScale().x, 1) << "though it has not turned";
}

TEST_F(NewAnimalAIArena, AChosenTurnWaitsForItsPauseAndTurnsOnce) {
    runSeconds(4.5); // the first turn of the run may come once 4 s have passed
    put(120, false);
    wolf->setLocalScale({1, 1, 1});
    // Pretends the last turn was 1 s ago, so about 3 s of the 4 s pause remain and the chosen turn
    // has to wait.
    ai->lastChangeDirectionTime = static_cast<float>(world().clock().gameTime()) - 1;
    ai->isAgressive = false;
    ai->currentState = State::Stop;
    ai->behaveTimer = 0;
    // For a calm wolf 0.8 picks the turn. The 6 s length outlasts the remaining pause, so no new
    // roll cuts the wait short.
    engine::Random::global().scriptReals({0.8f, 6});
    runFrames(1);
    ASSERT_EQ(ai->currentState, State::ChangeDirection);
    EXPECT_EQ(ai->walkDirection, 1) << "the last turn was only 1 s ago";
    int turns = 0;
    float facing = 1;
    // The limit of 300 frames ends the loop if the wolf never leaves the state. Changes of
    // direction are counted because a double turn would end facing right again and look like none.
    for (int i = 0; i < 300 && ai->currentState == State::ChangeDirection; ++i) {
        runFrames(1);
        if (ai->walkDirection != facing) ++turns;
        facing = ai->walkDirection;
    }
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(ai->currentState, State::Patrol);
}

// --- The hero's touch ---

TEST_F(NewAnimalAIArena, AnAngryBeastTouchedFromBehindTurnsAndFromTheFrontBitesOrBacksOff) {
    put(120, false);
    ai->isAgressive = true;
    ai->currentState = State::Stop;
    // The hero stands 0.9 to the left of a wolf that faces right, so he touches its back.
    engine::Ref<engine::Object> hero = spawn("Hero/PlayerOneParent", {119.1f, 0.4f, 0});
    runSeconds(0.1);
    EXPECT_TRUE(ai->playerIsOnBack);
    EXPECT_FALSE(ai->playerTouching);
    EXPECT_EQ(ai->walkDirection, -1) << "turned to face him";
    // The first hero has to be gone before the second half, or he would go on touching the wolf
    // from behind.
    world().destroy(hero.get());
    runFrames(1);

    put(120, false);
    ai->isAgressive = true;
    ai->currentState = State::Stop;
    // The timer at 1000 keeps the ordinary roll out, so the touch does the choosing. Equal values
    // make the number of draws taken before it unimportant.
    engine::Random::global().scriptReals({0.9f, 0.9f, 0.9f, 0.9f});
    spawn("Hero/PlayerOneParent", {120.9f, 0.4f, 0});
    // Stops at the first change of state, since a bite is followed at once by a step back and a
    // fixed number of frames could run past it.
    for (int i = 0; i < 10 && ai->currentState == State::Stop; ++i)
        runFrames(1);
    EXPECT_FALSE(ai->playerIsOnBack);
    EXPECT_FALSE(ai->playerTouching) << "the touch step chose the bite";
    EXPECT_EQ(ai->currentState, State::Attack);
}

// --- Death ---

TEST_F(NewAnimalAIArena, ADeadBeastStopsItsSensorItsJawsAndItself) {
    put(120);
    ai->isAgressive = true;
    remember(1.2f);
    engine::Random::global().scriptReals({0.2f, 4});
    runFrames(1);
    // The jaws must be on before the blow, or finding them off afterwards would prove nothing.
    ASSERT_TRUE(wolf->findChild("Jaws")->ownActive());
    wolf->get<game::EnemiesDamage>()->TakeDamage(nullptr, 10, false, false);
    runFrames(1);
    EXPECT_TRUE(ai->isDead);
    EXPECT_FALSE(ai->enabled());
    EXPECT_FALSE(nose->enabled());
    EXPECT_FALSE(wolf->findChild("Jaws")->ownActive());
    EXPECT_EQ(wolf->get<engine::Collider>()->material(), ai->someFriction);
    // The animator needs further frames to reach its death state, and gets there although the AI
    // is already switched off.
    runFrames(2);
    EXPECT_EQ(wolf->get<engine::StateAnimator>()->stateName(), "Dead");
}

} // namespace
