// The tutorial's director: each lesson's hint fades out once the hero does what it asks (by his state and
// by the zones he reaches), the jokes fade in, and the practice material is restocked: a bomb and a
// plunger pickup whenever he has none, a new barrel a second after the last one is gone.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_alpha.hpp"
#include "game/flow/checkpoints/check_point.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/crates/crate.hpp"
#include "game/level/crates/crate_chest.hpp"
#include "game/level/crates/delete_crates.hpp"
#include "game/level/tutorial/columns_detector.hpp"
#include "game/level/tutorial/tuto_barrel_counter.hpp"
#include "game/level/tutorial/tuto_manager.hpp"
#include "game/menus/score/score_on_break_or_hurt.hpp"
#include "game/menus/score/score_script.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const std::vector<std::string> kPanels = {"Tuto_NothingHere",   "Tuto_LookUp",      "Tuto_Grab",      "Tuto_GoDown",
                                          "Tuto_Checkpoint",    "Tuto_Checkpoint1", "Tuto_ClimbJoke", "Tuto_ClimbJoke1",
                                          "Tuto_Torcheckpoint", "Tuto_Ledge",       "Tuto_HitMe",     "Tuto_Chest",
                                          "Tuto_JumpHere",      "Tuto_UpHere",      "Tuto_Swing",     "Tuto_Run"};
// The two jokes' punch lines come in later; every other panel is on from the start.
bool startsHidden(const std::string& name) {
    return name == "Tuto_NothingHere" || name == "Tuto_ClimbJoke1";
}

// Where the zones of the fixture lie, well apart.
const engine::Vec3 kLookUpZone{0, 10, 0};
const engine::Vec3 kColumnsZone{10, 10, 0};
const engine::Vec3 kJokeZone{20, 10, 0};
const engine::Vec3 kJumpZone{30, 10, 0};
const engine::Vec3 kLedgeZone{40, 10, 0};
const engine::Vec3 kUpHereZone{50, 10, 0};
const engine::Vec3 kTorchZone{60, 10, 0};
const engine::Vec3 kAway{-30, 10, 0};

std::string zone(const char* name, const char* type, engine::Vec3 at) {
    return std::string(R"({"name": ")") + name + R"(", "transform": {"position": [)" + std::to_string(at.x) + ", " +
           std::to_string(at.y) +
           R"(]}, "components": [{"type": "BoxCollider", "fields": {"size": [2, 2], "isTrigger": true}}, {"type": ")" +
           type + R"("}]})";
}

// The director as a tutorial scene places it: the sixteen panels, the dispensers, the six zones as its
// children, the look-up zone beside it, two counted barrels on the ground.
std::string directorJson(int sceneBarrels) {
    std::string refs, panels;
    for (const std::string& p : kPanels) {
        if (!refs.empty()) refs += ", ";
        refs += R"({"ref": "Tuto/Panels/)" + p + R"("})";
        if (!panels.empty()) panels += ", ";
        panels += R"({"name": ")" + p + R"(", "components": [{"type": "CanvasAlpha", "fields": {"alpha": )" +
                  (startsHidden(p) ? "0" : "1") +
                  R"(}}, {"type": "FadeCanvas", "fields": {"fadeInDuration": 0.2, "fadeOutDuration": 0.2}}]})";
    }
    std::string barrels;
    for (int i = 0; i < sceneBarrels; ++i)
        barrels += R"(, {"template": "Level/TutoBarrel", "transform": {"position": [)" + std::to_string(-6 - 2 * i) +
                   R"(, 0.4]}})";
    return R"({"name": "Tuto", "components": [{"type": "TutoManager", "fields": {
        "bombToInstantiate": {"template": "Items/BombPickup"}, "bombDispenser": {"ref": "Tuto/BombDispenser"},
        "plungerToInstantiate": {"template": "Items/PlungerPickup"}, "plungerDispenser": {"ref": "Tuto/PlungerDispenser"},
        "barrelToInstantiate": {"template": "Level/PracticeBarrel"}, "barrelDispenser": {"ref": "Tuto/BarrelDispenser"},
        "activateLookUpCanvas": false, "keepChecking": true, "firstTime": true, "barrels": 0,
        "canvasTutos": [)" +
           refs + R"(]}}],
      "children": [
        {"name": "Panels", "children": [)" +
           panels + R"(]},
        {"name": "BombDispenser", "transform": {"position": [-20, 20]}},
        {"name": "PlungerDispenser", "transform": {"position": [-24, 20]}},
        {"name": "BarrelDispenser", "transform": {"position": [-12, 0.4]}},
        {"name": "Ground", "tag": "Ground", "layer": "Ground", "transform": {"position": [-10, -0.5]},
         "components": [{"type": "BoxCollider", "fields": {"size": [20, 1]}}]},
        )" +
           zone("Columns", "ColumnsDetector", kColumnsZone) + ", " + zone("Joke", "JokeDetector", kJokeZone) + ", " +
           zone("JumpHere", "jumpHereDetector", kJumpZone) + ", " + zone("Ledge", "LedgeDetector", kLedgeZone) + ", " +
           zone("UpHere", "UpHereNSwing", kUpHereZone) + ", " + zone("Torch", "TorchLighterDetector", kTorchZone) +
           ", " + zone("LookUp", "LookUpDetectorTuto", kLookUpZone) + barrels + "]}";
}

class TutoManagerTest : public gamekit::GameTest {
public:
    // The cases' actions run frames, make objects and set the hero's flags.
    using gamekit::GameTest::runFrames;
    using gamekit::GameTest::world;

protected:
    void SetUp() override {
        controller = &makeWith<game::PlayersController>("PlayersController");
        // Only its flags are read here: the hero's own update stays off.
        controller->setEnabled(false);
    }

    game::TutoManager& place(int sceneBarrels = 0) {
        engine::Object* o =
            engine::instantiate(world(), gamekit::templateFrom(directorJson(sceneBarrels), "Test/Tuto"));
        EXPECT_NE(o, nullptr);
        director = o->get<game::TutoManager>();
        return *director;
    }
    // A body tagged as the hero, floating where it is put.
    engine::Object& makeHero(const char* tag = "PlayerOne") {
        engine::Object& h = make("Hero");
        h.setTag(tag);
        h.setPosition(kAway);
        auto& b = h.add<engine::Body>();
        b.setGravityScale(0);
        h.add<engine::BoxCollider>().setSize({0.5f, 0.5f});
        return h;
    }

public:
    float alpha(const std::string& panel) {
        engine::Object* p = director->panel(panel);
        EXPECT_NE(p, nullptr) << panel;
        return p ? p->get<engine::CanvasAlpha>()->alpha : -1;
    }
    int countNamed(const std::string& name) {
        int n = 0;
        for (engine::Object* o : world().roots())
            if (o->name() == name) ++n;
        return n;
    }
    engine::Object* checkPoint(const char* name) {
        engine::Object& cp = make(name);
        cp.setTag("CheckPoint");
        cp.add<game::CheckPoint>();
        return &cp;
    }

    game::PlayersController* controller = nullptr;
    game::TutoManager* director = nullptr;
};

// Each lesson's hint by what the hero does and where he is: the panels named fade out or in, every other
// panel keeps its start.
TEST_F(TutoManagerTest, EachHintFadesByTheHerosStateAndTheZoneHeReaches) {
    struct Case {
        const char* name;
        std::function<void(TutoManagerTest&, engine::Object& hero)> act;
        std::vector<std::string> hidden;
        std::vector<std::string> shown;
    };
    auto at = [](engine::Vec3 where) { return [where](TutoManagerTest&, engine::Object& h) { h.setPosition(where); }; };
    const std::vector<Case> cases = {
        {"looking up inside the look-up zone",
         [](TutoManagerTest& t, engine::Object& h) {
             h.setPosition(kLookUpZone);
             t.runFrames(3);
             t.controller->lookingUp = true;
         },
         {"Tuto_LookUp"},
         {"Tuto_NothingHere"}},
        {"looking up outside it", [](TutoManagerTest& t, engine::Object&) { t.controller->lookingUp = true; }, {}, {}},
        {"inside it without looking up", at(kLookUpZone), {}, {}},
        {"looking up inside it, then leaving it",
         [](TutoManagerTest& t, engine::Object& h) {
             h.setPosition(kLookUpZone);
             t.runFrames(3);
             h.setPosition(kAway);
             t.runFrames(3);
             t.controller->lookingUp = true;
         },
         {},
         {}},
        {"dragging a crate",
         [](TutoManagerTest& t, engine::Object&) { t.controller->isMovingCrates = true; },
         {"Tuto_Grab"},
         {}},
        {"dropping through a platform",
         [](TutoManagerTest& t, engine::Object&) { t.controller->isJumpingDown = true; },
         {"Tuto_GoDown"},
         {}},
        {"reaching the columns zone", at(kColumnsZone), {"Tuto_HitMe"}, {}},
        {"reaching the joke zone", at(kJokeZone), {"Tuto_ClimbJoke"}, {"Tuto_ClimbJoke1"}},
        {"reaching the jump zone", at(kJumpZone), {"Tuto_JumpHere"}, {}},
        {"reaching the ledge zone", at(kLedgeZone), {"Tuto_Ledge"}, {}},
        {"reaching the up-here zone", at(kUpHereZone), {"Tuto_UpHere", "Tuto_Swing", "Tuto_Run"}, {}},
        {"the torch zone with the torch out", at(kTorchZone), {}, {}},
        {"lighting the torch inside the torch zone",
         [](TutoManagerTest& t, engine::Object& h) {
             h.setPosition(kTorchZone);
             t.runFrames(10);
             G::torchIsOn = true;
         },
         {"Tuto_Torcheckpoint"},
         {}},
        {"opening a chest",
         [](TutoManagerTest& t, engine::Object&) {
             engine::Object* chest = engine::instantiate(t.world(), "Level/Chest", engine::Vec3{-4, 0.4f, 0});
             t.runFrames(1);
             chest->get<game::CrateChest>()->OpenChest();
         },
         {"Tuto_Chest"},
         {}},
        {"lighting one checkpoint, twice",
         [](TutoManagerTest& t, engine::Object&) {
             engine::Object* bowl = t.checkPoint("Bowl");
             G::lastCheckPoint = bowl;
             t.runFrames(5);
             G::lastCheckPoint = bowl;
         },
         {"Tuto_Checkpoint"},
         {}},
        {"lighting a second checkpoint",
         [](TutoManagerTest& t, engine::Object&) {
             engine::Object* first = t.checkPoint("Bowl");
             engine::Object* second = t.checkPoint("Bowl2");
             G::lastCheckPoint = first;
             t.runFrames(5);
             G::lastCheckPoint = second;
         },
         {"Tuto_Checkpoint", "Tuto_Checkpoint1"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gamekit::resetGlobals();
        controller->lookingUp = controller->isMovingCrates = controller->isJumpingDown = false;
        for (engine::Object* o : world().roots())
            if (o->name() != "PlayersController") world().destroy(o);
        runFrames(1);
        place();
        engine::Object& hero = makeHero();
        runFrames(2);
        c.act(*this, hero);
        runFrames(40);
        for (const std::string& p : kPanels) {
            const bool hidden = std::count(c.hidden.begin(), c.hidden.end(), p) > 0;
            const bool shown = std::count(c.shown.begin(), c.shown.end(), p) > 0;
            const float expected = hidden ? 0.0f : shown ? 1.0f : (startsHidden(p) ? 0.0f : 1.0f);
            EXPECT_EQ(alpha(p), expected) << p;
        }
    }
}

// Only the hero ends a lesson, and a zone with no director above it does nothing.
TEST_F(TutoManagerTest, ZonesReactToTheHeroAndOnlyUnderADirector) {
    place();
    engine::Object& other = makeHero("Untagged");
    runFrames(2);
    other.setPosition(kColumnsZone);
    runFrames(40);
    EXPECT_EQ(alpha("Tuto_HitMe"), 1.0f) << "an object that is not the hero";

    engine::Object& lone = make("LoneZone");
    lone.setPosition({80, 10, 0});
    auto& box = lone.add<engine::BoxCollider>();
    box.setSize({2, 2});
    box.setTrigger(true);
    lone.add<game::ColumnsDetector>();
    engine::Object& hero = makeHero();
    runFrames(2);
    engine::LogCapture log;
    hero.setPosition({80, 10, 0});
    runFrames(40);
    EXPECT_EQ(alpha("Tuto_HitMe"), 1.0f) << "a zone outside the director";
    EXPECT_EQ(log.count(engine::LogLevel::Error) + log.count(engine::LogLevel::Warning), 0);
}

// A bomb and a plunger pickup lie at their dispensers whenever the hero holds none of them, and a
// dispensed pickup scores nothing.
TEST_F(TutoManagerTest, RestocksTheBombAndThePlungerWheneverTheHeroHasNone) {
    struct Case {
        const char* name;
        int bombs, plungers;
        int bombPickups, plungerPickups;
    };
    const std::vector<Case> cases = {
        {"none of either", 0, 0, 1, 1},
        {"bombs in hand", 3, 0, 0, 1},
        {"plungers in hand", 0, 2, 1, 0},
        {"a negative count", -1, 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (engine::Object* o : world().roots())
            if (o->name() != "PlayersController") world().destroy(o);
        runFrames(1);
        G::bombCount = c.bombs;
        G::plungerCount = c.plungers;
        place();
        runFrames(3);
        EXPECT_EQ(countNamed("BombPickup(Clone)"), c.bombPickups);
        EXPECT_EQ(countNamed("PlungerPickup(Clone)"), c.plungerPickups);
        for (const char* name : {"BombPickup(Clone)", "PlungerPickup(Clone)"})
            if (engine::Object* p = world().findByName(name)) {
                EXPECT_EQ(p->position().x, std::string(name) == "BombPickup(Clone)" ? -20.0f : -24.0f);
                EXPECT_EQ(p->findChild("Score")->get<game::ScoreScript>()->score, 0) << name;
            }
    }

    // The pickup taken (gone) while the hero still has none: the next one at once; once he has some, none.
    G::bombCount = 0;
    world().destroy(world().findByName("BombPickup(Clone)"));
    runFrames(2);
    EXPECT_EQ(countNamed("BombPickup(Clone)"), 1);
    G::bombCount = 3;
    world().destroy(world().findByName("BombPickup(Clone)"));
    runFrames(5);
    EXPECT_EQ(countNamed("BombPickup(Clone)"), 0);
    G::bombCount = 0;
    runFrames(1);
    EXPECT_EQ(countNamed("BombPickup(Clone)"), 1) << "the last bomb thrown";
}

// Two counted barrels: breaking one brings nothing; a second after the other is gone a new one stands at
// the dispenser, counted, scoring nothing and fading away by itself.
TEST_F(TutoManagerTest, ANewBarrelComesOneSecondAfterTheLastIsBroken) {
    game::TutoManager& m = place(2);
    runFrames(2);
    ASSERT_EQ(m.barrels, 2);
    std::vector<game::Crate*> crates = director->object().findAllInChildren<game::Crate>();
    ASSERT_EQ(crates.size(), 2u);
    crates[0]->Break();
    runSeconds(3);
    EXPECT_EQ(m.barrels, 1);
    EXPECT_EQ(countNamed("PracticeBarrel(Clone)"), 0) << "one barrel still stands";

    crates = director->object().findAllInChildren<game::Crate>();
    ASSERT_EQ(crates.size(), 1u);
    crates[0]->Break();
    // The break animation takes the barrel away; the new one comes a second later.
    double gone = -1;
    for (int i = 0; i < 120 && gone < 0; ++i) {
        runFrames(1);
        if (m.barrels == 0) gone = world().clock().gameTime();
    }
    ASSERT_GE(gone, 0) << "the broken barrel leaves the count";
    while (countNamed("PracticeBarrel(Clone)") == 0 && world().clock().gameTime() < gone + 2)
        runFrames(1);
    EXPECT_NEAR(world().clock().gameTime() - gone, 1.0, 0.05);
    ASSERT_EQ(countNamed("PracticeBarrel(Clone)"), 1);
    engine::Object* fresh = world().findByName("PracticeBarrel(Clone)");
    EXPECT_EQ(fresh->position().x, -12.0f);
    EXPECT_EQ(fresh->get<game::ScoreOnBreakOrHurt>()->score, 0);
    EXPECT_NE(fresh->get<game::DeleteCrates>(), nullptr);
    runFrames(1);
    EXPECT_EQ(m.barrels, 1);
    EXPECT_FALSE(m.spawned);
    runSeconds(2);
    EXPECT_EQ(countNamed("PracticeBarrel(Clone)"), 1) << "one barrel, no more";
    const int scoreBefore = G::currentScore;
    fresh->get<game::Crate>()->Break();
    runFrames(5);
    EXPECT_EQ(G::currentScore, scoreBefore) << "a practice barrel scores nothing";
}

// A practice barrel that fades away unbroken leaves the stock as well, so another one follows it.
TEST_F(TutoManagerTest, ABarrelThatFadesAwayUnbrokenIsReplacedToo) {
    game::TutoManager& m = place(0);
    runSeconds(1.5);
    ASSERT_EQ(countNamed("PracticeBarrel(Clone)"), 1);
    ASSERT_EQ(m.barrels, 1);
    // Whole for 6 s, gone by 8 s, then one second to the next.
    runSeconds(6);
    EXPECT_EQ(countNamed("PracticeBarrel(Clone)"), 1);
    runSeconds(4);
    EXPECT_EQ(countNamed("PracticeBarrel(Clone)"), 1) << "the faded barrel gone, its successor there";
    EXPECT_EQ(m.barrels, 1);
}

} // namespace
