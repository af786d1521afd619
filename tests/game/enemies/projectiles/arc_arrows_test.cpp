// The scripted arc arrows on their shipped templates: the parabola to the aim point and the push at its
// end, the hero caught in the head's circle, a miss told to the shooter, the harmless start, the caps on
// counted arrows, and a launch straight above or below its aim point.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "game/enemies/projectiles/fake_arrow.hpp"
#include "game/enemies/projectiles/fake_arrow1.hpp"
#include "game/enemies/standalone/shooter_ai.hpp"
#include "game/enemies/trees/goblins_archer.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The tests launch the arrows themselves, with no archer deciding when, so each flight has a known
// start and aim point.
class ArcArrows : public gamekit::GameTest {
protected:
    engine::Object& box(const char* name, engine::Vec2 at, engine::Vec2 size, const char* layer, const char* tag) {
        engine::Object& o = make(name);
        o.setTag(tag);
        o.setLayer(engine::Layers::index(layer));
        o.setPosition({at.x, at.y, 0});
        o.add<engine::BoxCollider>().setSize(size);
        return o;
    }
    // A stand-in for the hero's body: what the arrow's circle looks for.
    engine::Object& heroAt(engine::Vec2 at) { return box("Hero", at, {0.6f, 1.6f}, "Player", "PlayerOne"); }

    // A must be the script that the template at path carries, because the component found is used
    // without a null check. The same from goes to both calls, so the arc begins where the arrow
    // stands. shooter may be null when nobody needs to hear of a miss.
    template <class A> A& launch(const char* path, engine::Vec3 from, engine::Vec3 to, engine::Object* shooter) {
        engine::Object* o = engine::instantiate(world(), engine::TemplateRef(path), from, engine::Quat::identity());
        A* arrow = o->get<A>();
        arrow->setArcherAndTarget(from, to, shooter);
        return *arrow;
    }
};

TEST_F(ArcArrows, TheArcRisesTwoAboveTheLineAtItsMiddleAndEndsInAPush) {
    auto& arrow = launch<game::FakeArrow1>("Projectiles/FakeArrow1", {0, 20, 0}, {8, 18, 0}, nullptr);
    float highestAboveLine = -1;
    // Ends when the push is given, so the height is taken over the scripted arc alone and not over
    // the physical flight after it.
    for (int i = 0; i < 60 && !arrow.addedForce; ++i) {
        runFrames(1);
        const engine::Vec3 p = arrow.object().position();
        // The straight line drops 2 over 8 units. At x 4 it is at 19, so an arc that rises two
        // above it passes through 21 there.
        const float line = 20 - 2 * (p.x / 8);
        highestAboveLine = std::max(highestAboveLine, p.y - line);
        ASSERT_LE(p.x, 8.0f);
    }
    EXPECT_NEAR(highestAboveLine, 2, 0.05f);
    EXPECT_TRUE(arrow.targetReached);
    EXPECT_TRUE(arrow.addedForce);
    EXPECT_TRUE(arrow.get<engine::Body>()->isDynamic());
    // The push is given to the body, and these frames let it show as velocity.
    runFrames(2);
    EXPECT_GT(arrow.get<engine::Body>()->velocity().x, 0) << "pushed on past its aim point";
}

TEST_F(ArcArrows, ACaughtHeroIsHeldAndTheArrowFallsSpentAFifthOfASecondLater) {
    // The controller sits on an object of its own. The arrow finds the box placed below, while the
    // catch is seen on this controller's movedByArrow.
    auto& hero = makeWith<game::PlayersController>("PlayersController");
    // The box covers x 4.7 to 5.3 and y 19.7 to 21.3, beyond the middle of a flight from 0 to 6.
    heroAt({5, 20.5f}); // on the way down
    auto& arrow = launch<game::FakeArrow>("Projectiles/FakeArrow", {0, 20, 0}, {6, 20, 0}, nullptr);
    bool caught = false;
    for (int i = 0; i < 40 && !caught; ++i) {
        runFrames(1);
        caught = hero.movedByArrow;
    }
    ASSERT_TRUE(caught);
    EXPECT_TRUE(arrow.addedForce) << "a solid arrow turns physical on what it hits";
    // Hurt is worn only while the arrow can harm: it is not there yet in the harmless start and
    // gives way to Arrow once it is spent.
    EXPECT_TRUE(arrow.object().hasTag("Hurt"));
    runSeconds(0.12);
    EXPECT_TRUE(arrow.object().hasTag("Arrow")) << "spent";
}

TEST_F(ArcArrows, WithinItsHarmlessStartTheShootersArrowCatchesNothing) {
    auto& hero = makeWith<game::PlayersController>("PlayersController");
    // Centred half a unit from the launch, the box covers x 0.2 to 0.8 and y 19.2 to 20.8, right
    // in the arrow's way, so only the harmless start can explain that nothing is caught.
    heroAt({0.5f, 20});
    auto& arrow = launch<game::FakeArrow>("Projectiles/FakeArrow", {0, 20, 0}, {6, 20, 0}, nullptr);
    runSeconds(0.1);
    EXPECT_FALSE(hero.movedByArrow);
    EXPECT_FALSE(arrow.startCheking);
    EXPECT_FALSE(arrow.object().hasTag("Hurt"));
}

TEST_F(ArcArrows, AMissOnTheGroundIsToldToTheShooter) {
    struct Case {
        const char* path;
        bool treeArcher;
    };
    for (const Case& c : std::vector<Case>{{"Projectiles/FakeArrow", false}, {"Projectiles/FakeArrow1", true}}) {
        SCOPED_TRACE(c.path);
        // One unit high and centred on 19.5, its top is at 20 and it runs from x 4 to 8, so the
        // aim point at (6, 20) lies on its surface.
        engine::Object& ground = box("Ground", {6, 19.5f}, {4, 1}, "Ground", "Ground");
        engine::Object& shooter = make("Shooter");
        shooter.setOwnActive(false); // only there to be told
        // The shooter carries both kinds of AI, but each arrow reports to one of them: FakeArrow
        // to ShooterAI, FakeArrow1 to GoblinsArcher. The two checks below are therefore opposites,
        // and a report to the wrong one fails as well.
        auto& shooterAI = shooter.add<game::ShooterAI>();
        auto& archer = shooter.add<game::GoblinsArcher>();
        engine::Object* arrowObject = nullptr;
        if (c.treeArcher)
            arrowObject = &launch<game::FakeArrow1>(c.path, {0, 20, 0}, {6, 20, 0}, &shooter).object();
        else
            arrowObject = &launch<game::FakeArrow>(c.path, {0, 20, 0}, {6, 20, 0}, &shooter).object();
        runSeconds(1.5);
        EXPECT_EQ(shooterAI.shootFailed, !c.treeArcher);
        EXPECT_EQ(archer.shootFailed, c.treeArcher);
        EXPECT_TRUE(arrowObject->hasTag("Arrow"));
        world().destroy(&ground);
        world().destroy(&shooter);
        world().destroy(arrowObject);
        runFrames(1);
    }
}

TEST_F(ArcArrows, ALaunchAboveItsAimPointGoesStraightAtIt) {
    // Start and aim share x 2, so the horizontal distance is zero and an arc worked out by
    // dividing by it would give no finite position. The arrow has to skip the arc and take its
    // push within the first few frames.
    auto& arrow = launch<game::FakeArrow1>("Projectiles/FakeArrow1", {2, 20, 0}, {2, 15, 0}, nullptr);
    runFrames(3);
    const engine::Vec3 p = arrow.object().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_TRUE(arrow.addedForce);
    EXPECT_LT(arrow.get<engine::Body>()->velocity().y, 0) << "down at the aim point";
}

TEST_F(ArcArrows, CountedArrowsBeyondTheirCapTakeTheOldestAway) {
    struct Case {
        const char* path;
        int cap;
        bool treeArcher;
    };
    for (const Case& c : std::vector<Case>{{"Projectiles/FakeArrow", 10, false}, {"Projectiles/FakeArrow1", 5, true}}) {
        SCOPED_TRACE(c.path);
        // The counts are kept in globals that outlive a case, so without the reset the second cap
        // would be tested on top of the first case's arrows.
        G::resetToDefaults();
        auto& gm = makeWith<game::GameManager>("GameManager");
        // A reference reads as empty once its object is destroyed, which is how the test sees that
        // an arrow was taken away.
        std::vector<engine::Ref<engine::Object>> arrows;
        // Up to and including the cap, so one arrow too many: 11 for a cap of 10, 6 for a cap of
        // 5.
        for (int i = 0; i <= c.cap; ++i) {
            const engine::Vec3 from{static_cast<float>(i), 30, 0};
            const engine::Vec3 to{static_cast<float>(i) + 50, 30, 0};
            if (c.treeArcher)
                arrows.emplace_back(&launch<game::FakeArrow1>(c.path, from, to, nullptr).object());
            else
                arrows.emplace_back(&launch<game::FakeArrow>(c.path, from, to, nullptr).object());
            runFrames(1);
        }
        runFrames(1);
        EXPECT_FALSE(arrows.front()) << "the oldest went";
        for (size_t i = 1; i < arrows.size(); ++i)
            EXPECT_TRUE(arrows[i]) << i;
        // The number is the arrow's place in the order of launching and does not drop when the
        // oldest goes: the last is number 11 although 10 are left.
        EXPECT_EQ(arrows.back()->get<game::ArcArrow>()->arrowNum, c.cap + 1);
        world().destroy(&gm.object());
        // The oldest arrow's reference is already empty here, so each one is checked before it is
        // destroyed.
        for (auto& a : arrows)
            if (a) world().destroy(a.get());
        runFrames(1);
    }
}

} // namespace
