// The rising skeletons on the shipped templates: the bones wake when the hero comes near, get up, collapse
// at an ordinary hit and rise again by themselves; the shield skeleton's push; the stun stars.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/physics/body.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/damage/jumper_strumper.hpp"
#include "game/enemies/trees/detect_player_on_stand_by.hpp"
#include "game/enemies/trees/goblins_archer.hpp"
#include "game/enemies/trees/skeleton_melee.hpp"
#include "game/enemies/trees/skeleton_rise_and_dead.hpp"
#include "game/enemies/trees/skeleton_shield.hpp"
#include "game/enemies/trees/stars_that_follow.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "tests/game/enemies/melee/melee_arena.hpp"

namespace {

using meleetest::MeleeArena;

// Rising and collapsing change the tag, the layer, two child parts and the fighting tree together,
// so up() and down() check them all at once. The tests wait on these with secondsUntil() and hit
// through strike().
class SkeletonRise : public MeleeArena {
protected:
    engine::Object& bones(const char* kind, engine::Vec2 at, float facing = 1) { return spawn(kind, at, facing); }
    static game::SkeletonRiseAndDead& cycle(engine::Object& s) { return *s.get<game::SkeletonRiseAndDead>(); }
    // A missing child counts as off. The switch read is each part's own, whatever the state of its
    // parents.
    static bool partsOn(engine::Object& s) {
        engine::Object* hurt = s.findChild("HurtP");
        engine::Object* head = s.findChild("Head");
        return hurt && head && hurt->ownActive() && head->ownActive();
    }
    // This reads SkeletonMelee without a check for null, so it suits the melee skeletons and not
    // the archer, which has no such component.
    static bool up(engine::Object& s) {
        return s.hasTag("Enemy") && s.layer() == engine::Layers::index("Enemies") && partsOn(s) &&
               s.get<game::SkeletonMelee>()->enabled();
    }
    // Down is more than the opposite of up: with some of the pieces changed and others not,
    // neither holds, and a half-finished collapse fails the test.
    static bool down(engine::Object& s) {
        return s.hasTag("Ignore") && s.layer() == engine::Layers::index("Remains") && !partsOn(s) &&
               !s.get<game::SkeletonMelee>()->enabled();
    }
    // Runs until the predicate holds, at most `limit` seconds; the seconds it took, or -1.
    template <class P> double secondsUntil(P p, double limit) {
        // The predicate is tried before the first frame, so a condition that already holds gives
        // 0. Callers that ask for more than 0 thus reject both a timeout (-1) and a skeleton that
        // was up from the beginning.
        const double start = app.clock().gameTime();
        while (app.clock().gameTime() - start < limit) {
            if (p()) return app.clock().gameTime() - start;
            runFrames(1);
        }
        return -1;
    }
    // The blow takes 1 and comes from the hero's controller if the world has one, otherwise from
    // nobody.
    void strike(engine::Object& s) {
        engine::Ref<game::PlayersController> controller = world().findFirst<game::PlayersController>();
        s.get<game::EnemiesDamage>()->TakeDamage(controller ? &controller->object() : nullptr, 1, false, false);
    }
};

TEST_F(SkeletonRise, BonesLieUntilTheHeroComesNearThenRiseAndGetUp) {
    engine::Object& s = bones("Enemies/SkeletonRising", {-2, 0.5f});
    // The hero starts 6.5 units from the bones, too far to wake them, and is later put 1.5 away.
    hero(-8.5f);
    runSeconds(2);
    EXPECT_TRUE(down(s)) << "dormant: parts off, host off";
    EXPECT_TRUE(s.findChild("Detector"));
    EXPECT_FALSE(cycle(s).isRisedFirstTime);

    world().findFirst<game::PlayerOneScript>()->object().setPosition({-3.5f, 0.4f, 0});
    auto& audio = app.module<engine::Audio>();
    // The clock starts right after the hero is moved, so the time includes the detection as well
    // as the rise: about 1.4 s, give or take 0.15.
    const double risen = secondsUntil([&] { return up(s); }, 4);
    EXPECT_NEAR(risen, 1.2 + 0.2, 0.15) << "the rise animation, then 0.2 s";
    EXPECT_EQ(s.findChild("Detector"), nullptr) << "the detector acts once";
    EXPECT_EQ(audio.startedCount("skeletonRise"), 1);
    EXPECT_EQ(s.get<engine::StateAnimator>()->controller->name(), "Skeleton");
}

TEST_F(SkeletonRise, AnOrdinaryHitCollapsesItAndItRisesAgainByItself) {
    engine::Object& s = bones("Enemies/SkeletonRising", {-2, 0.5f});
    hero(-3);
    ASSERT_GT(secondsUntil([&] { return up(s); }, 4), 0);
    auto& audio = app.module<engine::Audio>();
    const float health = s.get<game::EnemiesDamage>()->currentHealth;
    // The hero steps away, so that the risen skeleton has nobody to fight.
    world().findFirst<game::PlayerOneScript>()->object().setPosition({8, 0.4f, 0});

    strike(s);
    // No frame runs between the blow and this check, so the whole collapse has to happen inside
    // the damage call.
    EXPECT_TRUE(down(s));
    EXPECT_FLOAT_EQ(s.get<game::EnemiesDamage>()->currentHealth, health) << "an ordinary hit takes no health";
    EXPECT_EQ(audio.startedCount("skeletonFall"), 1);
    EXPECT_TRUE(s.get<engine::StateAnimator>()->getBoolParam("DeadStandBy"));
    const double back = secondsUntil([&] { return up(s); }, 10);
    // The expected 6.4 s count from the blow. The hero has been moved 10 units away, so his
    // nearness plays no part in this second rise.
    EXPECT_NEAR(back, 5 + 1.2 + 0.2, 0.15) << "5 s down, the rise animation and 0.2 s";
    // The count covers the whole test: the first rise at the hero's approach and this one.
    EXPECT_EQ(audio.startedCount("skeletonRise"), 2);
}

TEST_F(SkeletonRise, HitsTakeHealthOnlyWhileItLiesOrRises) {
    struct Case {
        const char* name;
        double wait; // seconds after the hero comes near
        bool hurt;
    };
    // With the two frames and the 0.3 s below, the blow at "rising" falls about 0.83 s after the
    // hero comes near, inside the 1.2 s animation, and the one at "up" after about 2.3 s, well
    // past the 1.4 s the rise needs.
    for (const Case& c : std::vector<Case>{{"dormant", -1, true}, {"rising", 0.5, true}, {"up", 2, false}}) {
        SCOPED_TRACE(c.name);
        engine::Object& s = bones("Enemies/SkeletonRising", {-2, 0.5f});
        // Three points outlast a blow of 1, so lost health can be told apart from death.
        s.get<game::EnemiesDamage>()->currentHealth = 3;
        // A negative wait marks the dormant case: the hero starts 7 units off, where he does not
        // wake the bones, instead of 1.
        engine::Object& h = hero(c.wait < 0 ? -9 : -3);
        runFrames(2);
        if (c.wait > 0) runSeconds(c.wait);
        h.setPosition({8, 0.4f, 0});
        runSeconds(0.3);
        strike(s);
        EXPECT_EQ(s.get<game::EnemiesDamage>()->currentHealth < 3, c.hurt);
        world().destroy(&s);
        world().destroy(&h);
        runFrames(2);
    }
}

TEST_F(SkeletonRise, OneKilledWhereItLiesStaysDownWithItsStompCounterRead) {
    for (const char* kind : {"Enemies/SkeletonRising", "Enemies/SkeletonArcher"}) {
        SCOPED_TRACE(kind);
        engine::Object& s = bones(kind, {-2, 0.5f});
        engine::Object& h = hero(-3);
        // The two kinds are run by different trees, the melee one or the archer's, so the test
        // asks whichever the skeleton has.
        auto hostOn = [&s] {
            if (auto* melee = s.get<game::SkeletonMelee>()) return melee->enabled();
            return s.get<game::GoblinsArcher>()->enabled();
        };
        ASSERT_GT(secondsUntil([&] { return partsOn(s) && hostOn(); }, 4), 0);
        h.setPosition({8, 0.4f, 0});
        // With one point left, the first blow still just knocks it down, as it takes no health
        // from a standing skeleton, and the second one kills. The 3 is a marker that must turn up
        // in multiNum, which shows that the counter was read from this skeleton's own head
        // trigger.
        s.get<game::EnemiesDamage>()->currentHealth = 1;
        s.findChild("HeadTrigger")->get<game::JumperStrumper>()->realmulti = 3;
        strike(s);
        ASSERT_TRUE(s.hasTag("Ignore")) << "knocked down";
        // The pause lets the cooldown of the first hit run out; the second blow then lands on a
        // skeleton that still has about four of its five seconds to lie.
        runSeconds(1);
        engine::LogCapture log;
        strike(s);
        ASSERT_TRUE(s.get<game::EnemiesDamage>()->dead);
        EXPECT_FALSE(log.contains(engine::LogLevel::Warning, "no JumperStrumper below"));
        EXPECT_EQ(s.get<game::EnemiesDamage>()->multiNum, 3) << "the switched-off head trigger is still its own";
        // An ordinary collapse ends after about 6.4 s, so eight more seconds would show a rise if
        // one were still coming.
        runSeconds(8);
        EXPECT_FALSE(log.contains("rises again")) << "a dead skeleton does not get up";
        EXPECT_FALSE(cycle(s).isRised);
        EXPECT_FALSE(partsOn(s));
        EXPECT_FALSE(hostOn());
        world().destroy(&s);
        world().destroy(&h);
        runFrames(2);
    }
}

// No hero is spawned here, so the flag alone can have woken the skeleton.
TEST_F(SkeletonRise, ADetectorThatNeedsNoHeroWakesItsSkeletonAtTheStart) {
    engine::Object& s = bones("Enemies/SkeletonRising", {-2, 0.5f});
    s.findChild("Detector")->get<game::DetectPlayerOnStandBy>()->noNeedDetectionToRise = true;
    runFrames(2);
    EXPECT_EQ(s.findChild("Detector"), nullptr);
    EXPECT_EQ(s.layer(), game::DetectPlayerOnStandBy::kWokenLayer);
    EXPECT_TRUE(cycle(s).isRisedFirstTime);
    EXPECT_EQ(s.get<engine::StateAnimator>()->stateName(), "Rising");
}

// The separate name gives the shield's push a suite of its own with the same helpers.
class SkeletonShieldPush : public SkeletonRise {};

TEST_F(SkeletonShieldPush, TheHeroTouchingTheShieldIsPushedAwayOnceAtHalfTheAttack) {
    struct Case {
        const char* name;
        float facing; // the skeleton's
        float heroX;
        bool stunned;
        float push; // the sign of the hero's velocity just after the push; 0 for none
    };
    // The hero stands 0.65 to one side of the skeleton at -2, on the side it faces: -1.35 to the
    // right, -2.65 to the left.
    const std::vector<Case> cases = {
        {"hero on the right", 1, -1.35f, false, 1},
        {"hero on the left", -1, -2.65f, false, -1},
        {"stunned", 1, -1.35f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& s = bones("Enemies/SkeletonShield", {-2, 0.5f}, c.facing);
        // The skeleton gets up without a hero, who is spawned later, right at the shield.
        s.findChild("Detector")->get<game::DetectPlayerOnStandBy>()->noNeedDetectionToRise = true;
        ASSERT_GT(secondsUntil([&] { return up(s); }, 4), 0);
        EXPECT_TRUE(s.get<game::SkeletonMelee>()->hasShield) << "the shield comes back with the rise";
        s.get<game::SkeletonMelee>()->setEnabled(false); // nothing but the shield acts
        s.get<game::SkeletonMelee>()->isStoned = c.stunned;
        // The capture starts before the hero appears, so that the first touch is already in it.
        engine::LogCapture log;
        engine::Object& h = hero(c.heroX);
        auto* body = h.get<engine::Body>();
        int pushes = 0;
        float pushedAt = 0;
        for (int i = 0; i < 60; ++i) {
            runFrames(1);
            // The velocity is taken on the frame the push is first logged, before later frames can
            // slow him down.
            if (log.contains("PlayerPushed") && pushes == 0) {
                pushes = 1;
                pushedAt = body->velocity().x;
            }
        }
        // The touch is noticed in all three cases; what the stun holds back is the push itself.
        EXPECT_TRUE(log.contains("calling AnimatorToPush Player"));
        if (c.push == 0) {
            EXPECT_FALSE(log.contains("Pushing Player"));
        } else {
            EXPECT_EQ(pushes, 1);
            // Multiplying by the expected sign lets one bound serve both sides: a velocity of -5
            // to the left gives -5 * -1 = 5, and a push the wrong way comes out negative.
            EXPECT_GT(pushedAt * c.push, 3) << "an impulse of 10 away from the shield";
            int count = 0;
            // The loop above stops looking after the first push, so repeats are counted from the
            // log, by whole lines equal to the text.
            for (const auto& line : log.lines())
                count += line.text == "PlayerPushed";
            EXPECT_EQ(count, 1) << "once per visit of the attack state";
        }
        world().destroy(&s);
        world().destroy(&h);
        runFrames(2);
    }
}

TEST_F(SkeletonRise, StunStarsFollowTheSkeletonWhileItIsUpAndGoWhenItCollapsesOrIsGone) {
    for (const bool collapse : {true, false}) {
        SCOPED_TRACE(collapse ? "collapses" : "destroyed");
        engine::Object& s = bones("Enemies/SkeletonShield", {-2, 0.5f});
        s.findChild("Detector")->get<game::DetectPlayerOnStandBy>()->noNeedDetectionToRise = true;
        ASSERT_GT(secondsUntil([&] { return up(s); }, 4), 0);
        s.get<game::SkeletonMelee>()->InstantiateStars();
        runFrames(2);
        auto stars = world().findAll<game::StarsThatFollow>();
        ASSERT_EQ(stars.size(), 1u);
        engine::Object& star = stars[0]->object();
        // The skeleton jumps 3 units, and the stars must be with it one frame later: with the
        // skeleton at (1, 0.5), near (0.8, 0.9).
        s.setPosition({1, 0.5f, 0});
        runFrames(1);
        EXPECT_NEAR(star.position().x, s.position().x - 0.2f, 0.05f) << "behind the face";
        EXPECT_NEAR(star.position().y, s.position().y + 0.4f, 0.05f) << "over the head";
        if (collapse)
            s.get<game::SkeletonRiseAndDead>()->StandBy();
        else
            world().destroy(&s);
        runFrames(2);
        EXPECT_TRUE(world().findAll<game::StarsThatFollow>().empty());
        // After the other branch the skeleton is already gone, and the reference must not be used
        // again.
        if (collapse) world().destroy(&s);
        runFrames(1);
    }
}

TEST_F(SkeletonRise, TheSwordPassesOverTheHeapOfAFallenShieldSkeleton) {
    // The shipped controller strikes with its own reach and layers; it is driven by hand here.
    makeWith<game::GameManager>("GameManager").setEnabled(false);
    // The shipped controller is switched off so that its own updates do not interfere; the strike
    // below is called directly.
    engine::Object* kept = engine::instantiate(world(), engine::TemplateRef("Kept/PlayersController"));
    ASSERT_NE(kept, nullptr);
    auto& controller = *kept->get<game::PlayersController>();
    controller.setEnabled(false);
    engine::Object& s = bones("Enemies/SkeletonShield", {-2, 0.5f});
    s.findChild("Detector")->get<game::DetectPlayerOnStandBy>()->noNeedDetectionToRise = true;
    ASSERT_GT(secondsUntil([&] { return up(s); }, 4), 0);
    cycle(s).StandBy();
    ASSERT_TRUE(down(s));
    runSeconds(0.6); // the heap settles and the collapse's hit cooldown is long over
    auto& damage = *s.get<game::EnemiesDamage>();
    const float health = damage.currentHealth;
    // The place is copied before the strike, to measure afterwards whether the heap was moved.
    const engine::Vec3 heap = s.position();

    // Behind it and facing it, the heap well inside the sword's circle.
    engine::Object& h = hero(heap.x - 0.7f);
    // The controller's hero is cleared and looked up again, so that it strikes from the one just
    // spawned.
    controller.playerOne = nullptr;
    controller.GetPlayer();
    runFrames(1);
    engine::LogCapture log;
    controller.AttackProceed();
    runSeconds(0.5);
    // This line in the log would mean that the swing did not reach the heap, and then the
    // untouched health below would prove nothing.
    ASSERT_FALSE(log.contains("Impact1 Called")) << "the heap lies inside the sword's circle";
    EXPECT_FLOAT_EQ(damage.currentHealth, health) << "and takes no health from it";
    EXPECT_FALSE(damage.dead);
    EXPECT_NEAR(s.position().x, heap.x, 0.05f) << "nor knocks it about";
    EXPECT_TRUE(down(s));
    world().destroy(&h);
    EXPECT_GT(secondsUntil([&] { return up(s); }, 8), 0) << "it gets up again as usual";
}

} // namespace
