// The standalone walkers on their shipped templates in the melee arena: the melee goblin's decisions by
// band, its trap leap and its shield, the rider's split on its death, the shooter's shots, rhythm and
// swap with its close-combat form, and the old rider's fixed bands.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/physics/body.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/damage/jumper_strumper.hpp"
#include "game/enemies/melee/new_melee_ai.hpp"
#include "game/enemies/standalone/animal_ai.hpp"
#include "game/enemies/standalone/archers_melee_ai.hpp"
#include "game/enemies/standalone/rider_ai.hpp"
#include "game/enemies/standalone/shooter_ai.hpp"
#include "game/enemies/trees/skeleton_shield.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "tests/game/enemies/melee/melee_arena.hpp"

namespace {

// Tests the walking enemies that act on their own, spawned from templates into the melee arena. A
// test places an enemy and lets it settle, puts a hero at a chosen distance, and makes a decision
// due by setting the AI's timers and scripting the global random numbers. One frame then carries
// out that decision, which the test reads from the AI's flags, velocity, facing or animation
// state. The random script is global, so a test that sets it clears it again, and loops destroy
// their enemies and heroes so that the next case starts alone.
class Walkers : public meleetest::MeleeArena {
protected:
    // The enemy stands still with its AI off until `live` switches it on.
    template <class AI> AI& placed(const char* path, engine::Vec2 at, float facing) {
        engine::Object& o = spawn(path, at, facing);
        AI* ai = o.get<AI>();
        // The enemy may move or drop a little in these frames, so tests that need an exact
        // distance measure from its present position, not from the spawn point.
        runFrames(3);
        return *ai;
    }
    static engine::Object* cloneNamed(engine::World& w, const std::string& name) { return w.findByName(name); }
};

struct BandCase {
    const char* name;
    float heroAhead; // hero's distance in front of the goblin
    bool firstSight;
    bool axe;
    bool shield;
    // Fed to the random source as the decision's first integer. Its meaning depends on band and
    // equipment: 1 chases in the long band but steps back in the short one, and 2 makes an axe
    // goblin leap from afar while a plain goblin close by stops.
    int draw;
    // Exactly one of these is true in each row, so a row also checks that the other actions stay
    // off.
    bool chase, stop, stepBack, jump, attack;
    float next;
};

TEST_F(Walkers, TheMeleeGoblinDecidesByTheBandTheHeroStandsIn) {
    // The first row and the plain step-back row share the distance 0.9 and the draw 1; only
    // firstSight differs, and it turns the step back into a chase.
    const std::vector<BandCase> cases = {
        {"first sighting takes the long band even up close", 0.9f, true, false, false, 1, true, false, false, false,
         false, 0.5f},
        {"long band, 1: chase", 3, false, false, false, 1, true, false, false, false, false, 0.5f},
        {"long band, 0: stop", 3, false, false, false, 0, false, true, false, false, false, 0.2f},
        {"axe goblin, long band, 2: leap", 3, false, true, false, 2, false, false, false, true, false, 0.5f},
        {"short band, 1: step back", 0.9f, false, false, false, 1, false, false, true, false, false, 0.5f},
        {"short band, 2: stop", 0.9f, false, false, false, 2, false, true, false, false, false, 0.1f},
        {"short band, 0: strike", 0.9f, false, false, false, 0, false, false, false, false, true, 0.3f},
        {"shield bearer, short band, 4: strike", 0.9f, false, false, true, 4, false, false, false, false, true, 0.3f},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& ai = placed<game::NewMeleeAI>("Enemies/StandaloneGoblin", {-2, 0.5f}, 1);
        ai.isAxe = c.axe;
        ai.isShield = c.shield;
        // Measured from where the goblin stands after settling, so that 0.9 and 3 really are the
        // distances between the two.
        engine::Object& h = hero(ai.object().position().x + c.heroAhead);
        ai.firstSight = c.firstSight;
        // An elapsed time of 1 against a wait of 0.7 makes a decision due in the next frame. No
        // row expects 0.7 afterwards, so a wait that was not rewritten cannot pass for a new one.
        ai.TimerDoingSomething = 1;
        ai.TimeToDoNextThing = 0.7f;
        // The shield bearer's strike draws its kind of attack too.
        engine::Random::global().scriptIntegers({c.draw, 0});
        runFrames(1);
        // Draws left in the script would otherwise be taken by later frames and by the next case.
        engine::Random::global().clearScript();
        EXPECT_EQ(ai.player.get(), &h);
        EXPECT_EQ(ai.isChaseing, c.chase);
        EXPECT_EQ(ai.isStopping, c.stop);
        EXPECT_EQ(ai.issteppingBack, c.stepBack);
        // Holds even in the strike rows: the flag has already been used up within the deciding
        // frame.
        EXPECT_FALSE(ai.isMeleeAttack) << "a strike is one trigger";
        if (c.attack) {
            // The animator needs one more frame to enter the state. Only the start of the name is
            // compared, so any state beginning with attack will do.
            runFrames(1);
            EXPECT_EQ(animState(ai.object()).rfind("attack", 0), 0u) << animState(ai.object());
        }
        if (c.jump) {
            EXPECT_GT(ai.get<engine::Body>()->velocity().y, 0) << "leaps at him";
        }
        EXPECT_FLOAT_EQ(ai.TimeToDoNextThing, c.next);
        world().destroy(&ai.object());
        world().destroy(&h);
        runFrames(1);
    }
}

TEST_F(Walkers, AHeroBeyondTheChaseBandGetsNoActionAndTheOldWaitStays) {
    auto& ai = placed<game::NewMeleeAI>("Enemies/StandaloneGoblin", {-2, 0.5f}, 1);
    // With the hero 3.5 units ahead this limit puts him past the band while he is still seen,
    // which separates seeing him from acting on him.
    ai.distanceToChase = 2.5f; // the hero stands on the sight ray, past the band
    hero(ai.object().position().x + 3.5f);
    ai.firstSight = false;
    // Set beforehand so that the check below shows the old action being cleared, not merely left
    // unset.
    ai.isChaseing = true;
    ai.TimerDoingSomething = 1;
    ai.TimeToDoNextThing = 0.7f;
    runFrames(1);
    EXPECT_TRUE(ai.player);
    EXPECT_FALSE(ai.isChaseing || ai.isStopping || ai.issteppingBack || ai.isMeleeAttack);
    // The wait is rewritten only together with an action, so without one the 0.7 set above must
    // survive.
    EXPECT_FLOAT_EQ(ai.TimeToDoNextThing, 0.7f);
}

TEST_F(Walkers, AHeroBehindIsFacedByTheMeleeGoblinButNotByTheOldRider) {
    auto& melee = placed<game::NewMeleeAI>("Enemies/StandaloneGoblin", {-2, 0.5f}, 1);
    auto& rider = placed<game::RiderAI>("Enemies/OldGoblinRider", {6, 0.5f}, 1);
    hero(-4); // behind the goblin; behind the rider too, out of its forward ray
    // Each walker gets a hero close behind it: -4 is 2 units behind the goblin at -2, and 4.5 is
    // 1.5 units behind the rider at 6.
    hero(4.5f);
    runFrames(2);
    EXPECT_LT(melee.object().localScale().x, 0) << "turned to him";
    EXPECT_GT(rider.object().localScale().x, 0) << "ignores him until it faces him";
}

TEST_F(Walkers, TheThirdTurnInsideTheTrapWindowLeapsInsteadUntilTheWindowHasPassed) {
    auto& ai = placed<game::NewMeleeAI>("Enemies/StandaloneGoblin", {-2, 0.5f}, 1);
    // With the AI's own updates off, only the calls below ask for a turn, which keeps the count of
    // changes exact.
    ai.setEnabled(false);
    ai.ChangeDirection();
    ai.ChangeDirection();
    EXPECT_FLOAT_EQ(ai.object().localScale().x, 1) << "two turns: back to the right";
    EXPECT_LT(ai.distanceBackwards, 0.5f);
    ai.ChangeDirection();
    EXPECT_FLOAT_EQ(ai.object().localScale().x, 1) << "the third leaps instead of turning";
    EXPECT_GT(ai.get<engine::Body>()->velocity().y, 2);
    // The leap counts as a change as well, so the counter stands at three and stays up until a
    // request arrives after the window.
    EXPECT_EQ(ai.countChanges, 3);
    // Requests in the window leap (or do nothing in the air); the one that passes it turns and resets.
    ai.timeSinceLastCall = 0.99f;
    runFrames(1);
    ai.ChangeDirection();
    // The first request past the window turns normally again, from 1 to -1, and starts a new
    // window with counter and time at zero.
    EXPECT_FLOAT_EQ(ai.object().localScale().x, -1);
    EXPECT_EQ(ai.countChanges, 0);
    EXPECT_FLOAT_EQ(ai.timeSinceLastCall, 0);
    EXPECT_LT(ai.distance, 0) << "the probes follow the facing";
}

TEST_F(Walkers, TheShieldCoversWhileItsScaleMatchesTheHerosAndDropsDuringTheBash) {
    engine::Object& g = spawn("Enemies/StandaloneGoblin", {-2, 0.5f}, 1);
    auto* ai = g.get<game::NewMeleeAI>();
    ai->isShield = true;
    // The shield is attached as a child of the goblin; the check further down that skeletonShield
    // points to it shows that the AI has found it without being told.
    engine::Object& shieldObject = make("Shield", &g);
    auto& shield = shieldObject.add<game::SkeletonShield>();
    // So far away that no band applies, which leaves the hero's scale as the only thing that
    // changes.
    engine::Object& h = hero(-60);
    for (float heroScale : {-1.0f, 1.0f}) {
        h.setLocalScale({heroScale, 1, 1});
        runFrames(1);
        // The goblin itself has scale 1, so it covers when the hero's scale is also 1 and not when
        // it is -1, whatever the distance.
        EXPECT_EQ(ai->isShielding, heroScale == 1) << heroScale;
    }
    EXPECT_EQ(ai->skeletonShield.get(), &shield);
    // This is the shield's own flag, separate from the one on the AI. It is raised here so that
    // the bash has something to lower.
    shield.isShielding = true;
    ai->SkeletonShieldAttacks(0);
    runFrames(2);
    ASSERT_EQ(animState(g), "attack2");
    EXPECT_FALSE(shield.isShielding) << "the bash swings it aside";
}

struct SplitCase {
    const char* path;
    // Decides two expectations below: the newer rider hands its stomp combo to the goblin and
    // marks the boar as a goblin's boar, the old one does neither.
    bool newRider;
};

TEST_F(Walkers, ADeadRiderLeavesAFlungGoblinAndAnAngryBoarWithItsFacing) {
    for (const SplitCase& c :
         std::vector<SplitCase>{{"Enemies/GoblinRider", true}, {"Enemies/OldGoblinRider", false}}) {
        SCOPED_TRACE(c.path);
        engine::Object& rider = spawn(c.path, {-2, 0.5f}, -1);
        runFrames(2);
        // Any value other than 1 would do: a goblin that inherits the combo shows 4, one that does
        // not shows its own 1.
        rider.findInChildren<game::JumperStrumper>(true)->realmulti = 4;
        // Taken before the death, because the rider object no longer exists when the goblin's
        // position is compared.
        const float x = rider.position().x;
        // Setting the flag stands for a fatal blow; the rider notices it in its next update,
        // removes itself and leaves the two new objects.
        rider.get<game::EnemiesDamage>()->dead = true;
        const engine::Ref<engine::Object> kept(&rider);
        runFrames(1);
        engine::Object* goblin = world().findByName("GoblinHalbered(Clone)");
        engine::Object* boar = world().findByName("WildBoar(Clone)");
        ASSERT_NE(goblin, nullptr);
        ASSERT_NE(boar, nullptr);
        EXPECT_FALSE(kept) << "the rider went";
        EXPECT_NEAR(goblin->position().x, x, 0.3f);
        EXPECT_FLOAT_EQ(goblin->localScale().x, -1);
        EXPECT_FLOAT_EQ(boar->localScale().x, -1);
        auto* melee = goblin->get<game::NewMeleeAI>();
        EXPECT_TRUE(melee->instanciatedByBoarDeath);
        const int combo = goblin->findInChildren<game::JumperStrumper>(true)->realmulti;
        EXPECT_EQ(combo, c.newRider ? 4 : 1) << "only the newer rider carries its stomp combo over";
        auto* animal = boar->get<game::AnimalAI>();
        EXPECT_TRUE(animal->isAgressive);
        EXPECT_EQ(animal->isGoblinBoar, c.newRider);
        runFrames(2);
        // The rider faced left, so forward is the negative direction and the speed has to be below
        // -1.
        EXPECT_LT(goblin->get<engine::Body>()->velocity().x, -1) << "flung off forward";
        EXPECT_GT(goblin->get<engine::Body>()->velocity().y, 1) << "and up";
        runSeconds(0.2);
        EXPECT_FALSE(melee->instanciatedByBoarDeath) << "for a tenth of a second only";
        // The next rider leaves objects with the same names, and a lookup by name could return
        // these old ones.
        world().destroy(goblin);
        world().destroy(boar);
        runFrames(1);
    }
}

TEST_F(Walkers, TheShooterThrowsOnlyWhenItFacesAndSeesTheHeroAtMostOnceInFourToSevenSeconds) {
    auto& shooter = placed<game::ShooterAI>("Enemies/GoblinShooter", {-6, 0.5f}, 1);
    // Held where he stands: the spears would knock him out of the band.
    hero(0).get<engine::Body>()->setConstraints(engine::BodyConstraints::FreezeAll);
    std::vector<double> throws;
    size_t seen = 0;
    // 960 frames are 16 s. With a first throw near 0.25 s and gaps of up to 7 s, the second comes
    // by about 7.3 s and even a third by about 14.3 s.
    for (int i = 0; i < 60 * 16; ++i) {
        runFrames(1);
        size_t spears = 0;
        for (engine::Object* o : world().roots())
            if (o->name() == "Spear(Clone)") ++spears;
        // A throw is seen as a rise in the number of spears since the previous frame. The count is
        // taken anew each frame, so a spear that has gone only lowers the base for the next
        // comparison.
        if (spears > seen) throws.push_back(world().clock().gameTime());
        seen = spears;
    }
    ASSERT_GE(throws.size(), 2u);
    // The clock has already counted the three settling frames inside placed, which is where the 3
    // / 60 comes from.
    EXPECT_NEAR(throws[0], 3 / 60.0 + 0.2, 0.05) << "at once, 0.2 s into the throw";
    for (size_t i = 1; i < throws.size(); ++i) {
        const double gap = throws[i] - throws[i - 1];
        // The allowances cover frame rounding only; the wait itself is a whole number of seconds
        // from 4 to 7, which the last check in the loop confirms.
        EXPECT_GE(gap, 4 - 0.05) << i;
        EXPECT_LE(gap, 7 + 0.1) << i;
        EXPECT_NEAR(gap, std::round(gap), 0.1) << "whole seconds";
    }
    // Turned away, it throws no more.
    shooter.object().setLocalScale({-1, 1, 1});
    shooter.CheckDirection();
    // Lifts the wait between throws, so that the facing is the only thing left that can hold back
    // a spear.
    shooter.hasShot = false;
    const size_t before = seen;
    runSeconds(1);
    size_t spears = 0;
    for (engine::Object* o : world().roots())
        if (o->name() == "Spear(Clone)") ++spears;
    EXPECT_EQ(spears, before);
}

TEST_F(Walkers, TheShootersAndItsCloseCombatFormsOwnSpearsFlyOutWithoutHurtingThem) {
    // Thrown from inside the body, a spear passes through the blade and head triggers on its way out.
    auto& shooter = placed<game::ShooterAI>("Enemies/GoblinShooter", {-6, 0.5f}, 1);
    auto& melee = placed<game::ArchersMeleeAI>("Enemies/GoblinShooterMelee", {6, 0.5f}, -1);
    hero(0).get<engine::Body>()->setConstraints(engine::BodyConstraints::FreezeAll);
    runFrames(2);
    // The close-combat form is made to throw by a direct call, while the shooter throws by its own
    // decision.
    melee.DelayShootForAnim();
    // Long enough for both spears to leave the bodies, and shorter than the shooter's minimum wait
    // of four seconds.
    runSeconds(1.5);
    size_t spears = 0;
    for (engine::Object* o : world().roots())
        if (o->name() == "Spear(Clone)") ++spears;
    ASSERT_GE(spears, 2u) << "each threw";
    EXPECT_FLOAT_EQ(shooter.get<game::EnemiesDamage>()->currentHealth, 2);
    EXPECT_FLOAT_EQ(melee.get<game::EnemiesDamage>()->currentHealth, 2);
}

TEST_F(Walkers, AShooterWithTheHeroOutOfRangePatrolsFiveSecondsThenStandsFive) {
    auto& shooter = placed<game::ShooterAI>("Enemies/GoblinShooter", {-2, 0.5f}, 1);
    hero(-60); // far out of its band
    // Starts the cycle at zero so that the times in the table can be read directly: walking from 0
    // to 5 s, standing from 5 to 10 s, then walking again, which is why 11 s expects true.
    shooter.patrolTime = 0;
    struct At {
        double t;
        bool patrolling;
    };
    double now = 0;
    for (const At& a : std::vector<At>{{3, true}, {7, false}, {9.5, false}, {11, true}}) {
        // The table holds times since the start, so only the part not yet run is added: 3 s, then
        // 4, 2.5 and 1.5.
        runSeconds(a.t - now);
        now = a.t;
        EXPECT_EQ(shooter.isPatrolling, a.patrolling) << a.t;
    }
}

TEST_F(Walkers, TheShooterGivesWayToItsCloseCombatFormAndTakesOverAgainWithItsOwnFacingAndHealth) {
    auto& shooter = placed<game::ShooterAI>("Enemies/GoblinShooter", {-2, 0.5f}, -1);
    EXPECT_LT(shooter.distance, 0) << "facing left, it probes on its left";
    auto* health = shooter.get<game::EnemiesDamage>();
    health->currentHealth = 2;
    // 1.5 units in front of the left-facing shooter, close enough to make it change to its other
    // form.
    engine::Object& h = hero(-3.5f);
    runFrames(2);
    // The shooter is switched off and not destroyed, so its facing and health are kept for its
    // return.
    EXPECT_FALSE(shooter.object().activeInTree());
    engine::Object* form = world().findByName("GoblinShooterMelee(Clone)");
    ASSERT_NE(form, nullptr);
    auto* melee = form->get<game::ArchersMeleeAI>();
    // This link tells the form whom to bring back when the hero leaves.
    EXPECT_EQ(melee->lastShooter.get(), &shooter.object());
    EXPECT_FLOAT_EQ(form->localScale().x, -1);
    runFrames(2);
    EXPECT_LT(melee->distance, 0);
    form->get<game::EnemiesDamage>()->currentHealth = 1; // a blow the form takes is gone with it

    // Moves the hero 8 units from the form, on the side it faces, which ends the close combat.
    h.setPosition({form->position().x - 8, 0.4f, 0});
    const engine::Ref<engine::Object> kept(form);
    runFrames(2);
    EXPECT_FALSE(kept) << "the form went";
    EXPECT_TRUE(shooter.object().activeInTree());
    EXPECT_FLOAT_EQ(shooter.object().localScale().x, -1);
    EXPECT_LT(shooter.distance, 0);
    EXPECT_LT(shooter.distanceBackwards, 0);
    // The shooter returns with its own 2, untouched by the 1 the form was reduced to.
    EXPECT_FLOAT_EQ(health->currentHealth, 2);
}

TEST_F(Walkers, ACloseCombatFormPlacedOnItsOwnFightsOnWhenTheHeroIsFar) {
    auto& melee = placed<game::ArchersMeleeAI>("Enemies/GoblinShooterMelee", {-2, 0.5f}, 1);
    // 10 units away, farther than the 8 that sent a swapped-in form away. This form replaced no
    // shooter, so it has none to hand over to and must stay.
    hero(8);
    runFrames(10);
    EXPECT_FALSE(melee.object().pendingDestroy());
    EXPECT_TRUE(melee.enabled());
}

TEST_F(Walkers, TheOldRiderFightsInItsFixedBands) {
    struct Case {
        const char* name;
        float ahead;
        int draw;
        bool chase, stop, stepBack;
    };
    // The draw is read per band: 1 chases from afar but steps back close by, 0 stops from afar but
    // strikes close by. The strike row can only show that no movement flag is set.
    const std::vector<Case> cases = {
        {"long band, 1: chase", 3, 1, true, false, false},
        {"long band, 0: stop", 3, 0, false, true, false},
        {"short band, 1: step back", 0.9f, 1, false, false, true},
        {"short band, 0: strike", 0.9f, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rider = placed<game::RiderAI>("Enemies/OldGoblinRider", {-2, 0.5f}, 1);
        engine::Object& h = hero(rider.object().position().x + c.ahead);
        rider.firstSight = false;
        rider.TimerDoingSomething = 1;
        engine::Random::global().scriptIntegers({c.draw});
        runFrames(1);
        engine::Random::global().clearScript();
        EXPECT_EQ(rider.isChaseing, c.chase);
        EXPECT_EQ(rider.isStopping, c.stop);
        EXPECT_EQ(rider.issteppingBack, c.stepBack);
        // Chasing and stepping back both move the rider, so both must also set the running flag;
        // standing and striking are left out of this check.
        if (c.chase || c.stepBack) {
            EXPECT_TRUE(rider.isRunning);
        }
        world().destroy(&rider.object());
        world().destroy(&h);
        runFrames(1);
    }
}

} // namespace
