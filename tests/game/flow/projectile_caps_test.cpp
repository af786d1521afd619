// The caps on projectiles left in the map: the oldest goes when a kind is over its cap.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/anim_controller.hpp"
#include "engine/anim/state_animator.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/one_way_platform.hpp"
#include "game/flow/pools/projectile_caps.hpp"
#include "game/hero/projectiles/player_plunger.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using Caps = game::ProjectileCaps;
using G = game::GlobalVarsInGame;

// The tests play the part of the projectiles: they raise a counter, add to a list and call the cap
// function once the counter passes the cap. The lists belong to the fixture and are new for each
// test, but the counters are static, and the tests expect them to start at zero. Survival is read
// through Refs, which turn false when their object is destroyed.
class CapsTest : public gamekit::GameTest {
protected:
    // The "fall" trigger is declared so that a test can read back whether unplugging set it.
    static std::shared_ptr<engine::AnimController> plungerAnimation() {
        engine::AnimParameter fall;
        fall.name = "fall";
        fall.type = engine::AnimParamType::Trigger;
        return std::make_shared<engine::AnimController>("Plunger", std::vector<engine::AnimParameter>{fall},
                                                        std::vector<engine::AnimLayer>{});
    }
    // What each projectile does at its start: count itself, join its list, and ask for the oldest to go
    // when its kind is over the cap.
    engine::Ref<engine::Object> shoot(Caps::List& list, int& counter, int cap, void (*removeOldest)(Caps::List&),
                                      const std::string& name) {
        engine::Object& p = make(name);
        ++counter;
        list.push_back(p);
        // The counter already includes the new projectile, so with a cap of 10 the tenth passes
        // and the eleventh asks for a removal. The counter decides, not the size of the list, and
        // the two can differ.
        if (counter > cap) removeOldest(list);
        return p;
    }
    std::vector<engine::Ref<engine::Object>> shootArrows(int n) {
        std::vector<engine::Ref<engine::Object>> shot;
        for (int i = 0; i < n; ++i)
            shot.push_back(shoot(arrows, G::acumulatedArrows, Caps::kMaxArrows, &Caps::DeleteFirstArrow,
                                 "arrow" + std::to_string(i)));
        // Lets the destructions complete before the caller looks at the Refs.
        runFrames(1);
        return shot;
    }
    Caps::List arrows, enemyArrows, hammers, plungers;
};

TEST_F(CapsTest, EleventhArrowRemovesTheFirstAndTwelfthTheSecond) {
    auto shot = shootArrows(10);
    for (const auto& a : shot)
        EXPECT_TRUE(a);
    // These raise the counter to 11 and then 12, and each asks for one removal. The list stays at
    // 10, but the arrow counter is not lowered.
    auto more = shootArrows(2);
    EXPECT_FALSE(shot[0]);
    EXPECT_FALSE(shot[1]);
    EXPECT_TRUE(shot[2]);
    EXPECT_EQ(arrows.size(), 10u);
    EXPECT_EQ(G::acumulatedArrows, 12) << "counts the arrows made since the last reset";
}

TEST_F(CapsTest, PluggedPlungerAtTheHeadBlocksTheArrowCap) {
    engine::Object& plunger = make("plunger");
    plunger.add<game::PlayerPlunger>().isPlugged = true;
    arrows.push_back(plunger);
    // Counts the plunger as if it had been shot. The twelve arrows then take the counter from 2 to
    // 13, so the last three ask for a removal; each finds the plugged plunger at the head and
    // removes nothing, which leaves 1 + 12 = 13 entries.
    G::acumulatedArrows = 1;
    auto shot = shootArrows(12);
    EXPECT_TRUE(engine::Ref<engine::Object>(plunger));
    for (const auto& a : shot)
        EXPECT_TRUE(a);
    EXPECT_EQ(arrows.size(), 13u);
}

TEST_F(CapsTest, EnemyArrowsAndHammersLowerTheirLiveCounts) {
    struct Case {
        const char* kind;
        Caps::List* list;
        int* counter;
        int cap;
        void (*removeOldest)(Caps::List&);
    };
    // Unlike the arrow cap, these two functions lower the counter with each removal. Each of the
    // last two shots takes it to one over the cap and the removal brings it back, so counter and
    // list size both end at the cap.
    const std::vector<Case> cases = {
        {"enemy arrows", &enemyArrows, &G::acumulatedEArrows, Caps::kMaxEnemyArrows, &Caps::DeleteFirstEArrows},
        {"hammers", &hammers, &G::acumulatedHammers, Caps::kMaxHammers, &Caps::DeleteFirstHammer},
    };
    for (const Case& c : cases) {
        std::vector<engine::Ref<engine::Object>> shot;
        for (int i = 0; i < c.cap + 2; ++i)
            shot.push_back(shoot(*c.list, *c.counter, c.cap, c.removeOldest, c.kind));
        runFrames(1);
        EXPECT_FALSE(shot[0]) << c.kind;
        EXPECT_FALSE(shot[1]) << c.kind;
        EXPECT_TRUE(shot[2]) << c.kind;
        EXPECT_EQ(*c.counter, c.cap) << c.kind;
        EXPECT_EQ(static_cast<int>(c.list->size()), c.cap) << c.kind;
    }
}

TEST_F(CapsTest, FourthPlungerRemovesTheFirstAndTheSecondFalls) {
    std::vector<engine::Ref<engine::Object>> shot;
    for (int n = 1; n <= 4; ++n) {
        engine::Object& p = make("plunger" + std::to_string(n));
        auto& plunger = p.add<game::PlayerPlunger>();
        // The caps alone: the plunger's own start (which numbers it and applies the caps itself) stays out.
        plunger.setEnabled(false);
        // Starts as a kinematic body with its platform on, so a change to dynamic with the
        // platform off can only come from the cap calls.
        p.add<engine::Body>().setType(engine::BodyType::Kinematic);
        p.add<engine::OneWayPlatform>();
        p.add<engine::StateAnimator>().setController(plungerAnimation());
        plunger.isPlugged = true;
        ++G::acumulatedPlungers;
        plunger.plungerNum = G::acumulatedPlungers;
        plungers.push_back(p);
        if (G::acumulatedPlungers > Caps::kMaxPlungers) Caps::DeleteFirstPlunger(plungers);
        // Unplugging goes by plunger number, not by place in the list, so the removal just before
        // it does not shift the target. The third plunger makes number 1 fall; the fourth removes
        // number 1 and makes number 2 fall.
        if (G::acumulatedPlungers > 2) Caps::UnplugPlunger(plungers, plunger.plungerNum - 2);
        shot.push_back(p);
    }
    runFrames(1);
    EXPECT_FALSE(shot[0]);
    EXPECT_EQ(G::acumulatedPlungers, 4) << "numbers the plungers";
    struct Expect {
        int index;
        bool fallen;
    };
    // The index counts from zero, so index 1 is plunger number 2. The two newest, numbers 3 and 4,
    // must stay plugged.
    for (const Expect& e : std::vector<Expect>{{1, true}, {2, false}, {3, false}}) {
        engine::Object& p = *shot[static_cast<size_t>(e.index)];
        EXPECT_EQ(p.get<engine::Body>()->isDynamic(), e.fallen) << p.name();
        EXPECT_EQ(p.get<engine::OneWayPlatform>()->enabled(), !e.fallen) << p.name();
        EXPECT_EQ(p.get<engine::StateAnimator>()->getBoolParam("fall"), e.fallen) << p.name();
    }
}

TEST_F(CapsTest, EmptyListsAndMissingPlungersChangeNothing) {
    Caps::DeleteFirstArrow(arrows);
    // An empty list must leave the counter alone as well, or it would drop to -1 and let one
    // hammer too many stay in the map.
    Caps::DeleteFirstHammer(hammers);
    Caps::DeleteFirstPlunger(plungers);
    Caps::UnplugPlunger(plungers, 3);
    EXPECT_EQ(G::acumulatedHammers, 0);
    engine::Object& p = make("plunger");
    p.add<game::PlayerPlunger>().plungerNum = 1;
    plungers.push_back(p);
    // The list holds only number 1, so the search for number 2 finds nothing and the list stays as
    // it was.
    Caps::UnplugPlunger(plungers, 2);
    EXPECT_EQ(plungers.size(), 1u);
}

} // namespace
