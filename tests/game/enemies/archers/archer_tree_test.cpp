// The archers on the shipped goblin archer template: what they do by the hero's distance and sight, the
// arrows they lob (turning along their flight, spent after a hit, telling the archer of a miss), and the
// caps on live arrows.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/core/mathf.hpp"
#include "engine/physics/body.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/projectiles/arrow.hpp"
#include "game/enemies/trees/goblins_archer.hpp"
#include "game/enemies/trees/shoot_manager.hpp"
#include "game/flow/pools/projectile_caps.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "tests/game/enemies/melee/melee_arena.hpp"

namespace {

using G = game::GlobalVarsInGame;
using meleetest::MeleeArena;

// The floor, spawn() and hero() come from the melee arena; what is added here is the archer's
// set-up and a look at the arrows in flight.
class ArcherTree : public MeleeArena {
protected:
    // The skeleton flag is set on the goblin template itself, so the two shooting cases differ in
    // nothing but that flag.
    engine::Object& archer(engine::Vec2 at, float facing = 1, bool skeleton = false) {
        engine::Object& a = spawn("Enemies/GoblinArcher", at, facing);
        a.get<game::GoblinsArcher>()->isSkeleton = skeleton;
        return a;
    }
    // The list is built anew on each call. Its pointers hold as long as the arrows live, so a
    // caller that runs frames has to ask again or be sure its arrow still exists.
    std::vector<game::Arrow*> arrows() { return world().findAll<game::Arrow>(); }
};

// Striking and chasing share one value because a close hero may be fought or followed; the test
// asks for no shots and for a target.
enum class Does { Shoots, StrikesOrChases, Patrols, Holds };

TEST_F(ArcherTree, ItsChoiceFollowsTheHerosDistanceAndSight) {
    struct Case {
        const char* name;
        float archerX;
        float heroX;
        bool skeleton;
        Does does;
    };
    // The gaps are 9 for both shooters, 5.5 with ground in between, 1.5 for the close hero and 60
    // for the far one. The hidden hero is nearer than the one shot at, so it is the ground and not
    // the distance that holds the archer back.
    const std::vector<Case> cases = {
        {"hero 9 away in view", -6, 3, false, Does::Shoots},
        {"skeleton archer, hero 9 away", -6, 3, true, Does::Shoots},
        {"hero behind ground", 2.5f, 8, false, Does::Holds},
        {"hero close", -2, -0.5f, false, Does::StrikesOrChases},
        {"hero far away", 0, -60, false, Does::Patrols},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arrow counters are among these globals and would carry over from one case to the
        // next.
        G::resetToDefaults();
        engine::Object& a = archer({c.archerX, 0.5f}, 1, c.skeleton);
        engine::Object& h = hero(c.heroX);
        bool attack2 = false, attack = false;
        float most = 0;
        // The 150 frames are 2.5 s. The states are latched, since the shot's animation may have
        // ended by the last frame.
        for (int i = 0; i < 150; ++i) {
            runFrames(1);
            const std::string& st = a.get<engine::StateAnimator>()->stateName();
            attack2 = attack2 || st == "Attack2";
            attack = attack || st == "Attack";
            most = std::max(most, std::abs(a.position().x - c.archerX));
        }
        switch (c.does) {
        case Does::Shoots:
            // This branch checks the animation alone; the arrow of a skeleton archer is checked in
            // the test of the one that has to rise first.
            if (c.skeleton) {
                EXPECT_TRUE(attack) << "a skeleton archer shoots with \"Attacking\"";
                EXPECT_FALSE(attack2);
            } else {
                EXPECT_TRUE(attack2);
                EXPECT_FALSE(arrows().empty()) << "the arrow leaves 0.5 s into the shot";
            }
            break;
        case Does::Holds:
            EXPECT_FALSE(attack2);
            EXPECT_TRUE(arrows().empty());
            break;
        case Does::StrikesOrChases:
            EXPECT_FALSE(attack2) << "no shots at close range";
            EXPECT_TRUE(arrows().empty());
            // Without a target, the lack of shots could also mean that the archer had not noticed
            // him.
            EXPECT_EQ(a.get<game::GoblinsArcher>()->root()->GetData("target").get(), &h);
            break;
        case Does::Patrols:
            EXPECT_TRUE(arrows().empty());
            // It turns at a 3 % roll per step as well as at edges, so it never gets far in 2.5 s.
            EXPECT_GT(most, 0.1f) << "walked its ground";
            break;
        }
        world().destroy(&a);
        world().destroy(&h);
        // An arrow left over from this case would break the checks for an empty list in the next.
        // The loop walks a list of its own, which the destroys do not change.
        for (game::Arrow* arrow : arrows())
            world().destroy(&arrow->object());
        runFrames(2);
    }
}

TEST_F(ArcherTree, ArrowsTurnAlongTheirFlightAndAMissTellsTheArcher) {
    engine::Object& a = archer({-6, 0.5f});
    hero(3);
    game::Arrow* arrow = nullptr;
    for (int i = 0; i < 200 && !arrow; ++i) {
        runFrames(1);
        if (!arrows().empty()) arrow = arrows().front();
    }
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->fromArcher);
    EXPECT_EQ(arrow->goblinsArcher.get(), &a);
    // Five frames put the arrow well into its flight. It must not have hit yet, because the angle
    // is compared with the velocity of free flight: a velocity of (4, 3), for example, calls for
    // about 36.9 degrees.
    runFrames(5);
    const engine::Vec2 v = arrow->object().get<engine::Body>()->velocity();
    ASSERT_FALSE(arrow->hasHit);
    EXPECT_GT(v.x, 0) << "thrown toward the hero";
    EXPECT_NEAR(arrow->object().eulerZ(), engine::mathf::atan2Deg(v.y, v.x), 2.f);
    EXPECT_TRUE(arrow->object().hasTag("Hurt"));

    // The hero steps aside: the arrow lands on the floor.
    world().findFirst<game::PlayerOneScript>()->object().setPosition({9, 0.4f, 0});
    // The cap is three seconds, so an arrow that lands nowhere fails the assertion below instead
    // of hanging the test.
    for (int i = 0; i < 180 && !arrow->hasHit; ++i)
        runFrames(1);
    ASSERT_TRUE(arrow->hasHit);
    EXPECT_TRUE(a.get<game::GoblinsArcher>()->shootFailed);
    runSeconds(0.2);
    EXPECT_TRUE(arrow->object().hasTag("Arrow")) << "harmless a tenth of a second after the hit";
}

TEST_F(ArcherTree, TheSixthArchersArrowAndTheEleventhOtherArrowRemoveTheOldest) {
    auto& gm = makeWith<game::GameManager>("GameManager");
    struct Case {
        const char* name;
        bool fromArcher;
        int cap;
    };
    for (const Case& c : std::vector<Case>{{"archers' arrows", true, 5}, {"other arrows", false, 10}}) {
        SCOPED_TRACE(c.name);
        // Both counters start from zero because the last arrow's number is checked against the
        // count of this case alone.
        G::acumulatedEArrows = 0;
        G::acumulatedArrows = 0;
        // The references turn false once their object is destroyed, which is how the removal is
        // seen; a plain pointer to the oldest arrow would dangle.
        std::vector<engine::Ref<engine::Object>> shot;
        // The bound is inclusive, so a cap of 5 gives six arrows and a cap of 10 eleven, one more
        // than may live.
        for (int i = 0; i <= c.cap; ++i) {
            engine::Object* o = engine::instantiate(world(), engine::TemplateRef("Projectiles/EnemyArrow"),
                                                    engine::Vec3{static_cast<float>(i) - 5, 3, 0});
            // The kind is set before the arrow's first frame, so that it is counted among the
            // right arrows. Without gravity it hangs at height 3 and does not end on the floor.
            o->get<game::Arrow>()->fromArcher = c.fromArcher;
            o->get<engine::Body>()->setGravityScale(0);
            shot.push_back(o);
            runFrames(1);
        }
        EXPECT_FALSE(shot.front()) << "the oldest is gone";
        for (size_t i = 1; i < shot.size(); ++i)
            EXPECT_TRUE(shot[i]);
        // Numbers are not given back when an arrow is removed: the sixth archer's arrow is number
        // 6 although five remain in the list.
        EXPECT_EQ(shot.back()->get<game::Arrow>()->arrowNum, c.cap + 1);
        EXPECT_EQ((c.fromArcher ? gm.enemyArrowsInGame : gm.arrowsInGame).size(), static_cast<size_t>(c.cap));
        for (auto& o : shot)
            if (o) world().destroy(o.get());
        runFrames(1);
    }
}

TEST_F(ArcherTree, ASkeletonArcherShootsOnlyOnceItHasRisen) {
    engine::Object& a = spawn("Enemies/SkeletonArcher", {-6, 0.5f});
    engine::Object& h = hero(3);
    runSeconds(2);
    EXPECT_TRUE(arrows().empty()) << "bones do not shoot";
    // Half a unit away the hero wakes the bones. The 1.6 s leave room for the rise, and then he
    // goes back to shooting distance.
    h.setPosition({-6.5f, 0.4f, 0});
    runSeconds(1.6);
    ASSERT_TRUE(a.get<game::GoblinsArcher>()->enabled()) << "up, its tree runs";
    h.setPosition({3, 0.4f, 0});
    for (int i = 0; i < 240 && arrows().empty(); ++i)
        runFrames(1);
    ASSERT_FALSE(arrows().empty()) << "its shot (\"Attacking\") releases an arrow";
    EXPECT_EQ(arrows().front()->goblinsArcher.get(), &a);
}

TEST_F(ArcherTree, ADeadArchersDrawnShotIsNeverReleased) {
    engine::Object& a = archer({-6, 0.5f});
    hero(3);
    // "Attack2" begins half a second before its arrow leaves, so the killing blow falls while the
    // shot is drawn. The second that follows runs well past the moment of release.
    for (int i = 0; i < 200 && a.get<engine::StateAnimator>()->stateName() != "Attack2"; ++i)
        runFrames(1);
    ASSERT_EQ(a.get<engine::StateAnimator>()->stateName(), "Attack2");
    a.get<game::EnemiesDamage>()->TakeDamage(nullptr, 5, false, false);
    runSeconds(1);
    EXPECT_TRUE(arrows().empty());
}

} // namespace
