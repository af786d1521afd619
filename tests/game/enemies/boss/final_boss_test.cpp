// The final boss and the map-9 flow in the shipped Map09: what the boss does first by where the hero
// stands, which contacts count as hits, the rooms opened by the hits and the boss's crossings, the reboot
// after the hero's death, and the credits' hand-over.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_alpha.hpp"
#include "game/enemies/boss/boss_cam_change.hpp"
#include "game/enemies/boss/boss_phase2_detector.hpp"
#include "game/enemies/boss/boss_rocks_behav.hpp"
#include "game/enemies/boss/final_boss_behavior.hpp"
#include "game/enemies/boss/hurt_boss_object.hpp"
#include "game/enemies/boss/map09_manager.hpp"
#include "game/flow/chain/final_credits_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/doors_traps/automatic_door.hpp"
#include "game/level/switches/lever.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Loads the shipped map for a test and drives its fight by hand. Several tests place the hero, end
// the opening talk, then write state such as hitCount or playerPosX, or call a trigger handler
// directly, and run a frame so that the map manager can answer. The answer is read back from
// active flags, door states, positions and log lines. The static flags in G outlive a map load, so
// raising one and calling SetUp again starts the map in another state.
class Map09Test : public gamekit::GameTest {
protected:
    void SetUp() override {
        world().loadNow("Map09");
        runFrames(2);
        boss = world().findFirst<game::FinalBossBehavior>(true);
        manager = world().findFirst<game::Map09Manager>(true);
        // When googletest runs SetUp, a failure here skips the test body. When a test calls SetUp
        // itself, it only leaves SetUp and the body runs on.
        ASSERT_TRUE(boss && manager);
    }
    // An object of the map by its path from a root ("Doors/Door1"), inactive ones included.
    engine::Object& named(const std::string& path) {
        engine::Object* o = nullptr;
        size_t start = 0;
        std::vector<engine::Object*> level = world().roots();
        // For "Doors/Door1" the first pass looks for "Doors" among the roots, the second for
        // "Door1" among its children. A path ending in a slash gets one more pass with an empty
        // name, because start may equal the length.
        while (start <= path.size()) {
            const size_t slash = path.find('/', start);
            const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            o = nullptr;
            // Among siblings of the same name the first one wins.
            for (engine::Object* c : level)
                if (c->name() == part) {
                    o = c;
                    break;
                }
            // Two ways out: a missing part leaves o null for the throw below, while the last part
            // leaves o at the object found.
            if (!o || slash == std::string::npos) break;
            level = o->children();
            start = slash + 1;
        }
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Looked up anew on each call, so it still finds the right hero after a second SetUp has
    // loaded the map again.
    engine::Object& hero() { return world().findFirst<game::PlayerOneScript>()->object(); }
    // The talk before the fight over: the director wakes the boss in its next frame.
    void startFight() {
        named("BossTalk").setOwnActive(false);
        runFrames(1);
    }
    void putHero(engine::Vec2 at) {
        hero().setPosition({at.x, at.y, 0});
        // Without this the hero would keep the speed it had before the move and drift or fall away
        // from the chosen spot.
        if (auto* b = hero().get<engine::Body>()) b->setVelocity({0, 0});
    }
    // Tells whether the lever's object is switched on, not which way the lever has been pulled.
    bool leverOn(const std::string& name) { return named(name).ownActive(); }
    bool on(const std::string& name) { return named(name).ownActive(); }
    // Both refs are filled by SetUp and point into the map just loaded, so a pointer taken from
    // them before another SetUp must not be used after it.
    engine::Ref<game::FinalBossBehavior> boss;
    engine::Ref<game::Map09Manager> manager;
};

TEST_F(Map09Test, TheBossWaitsForTheTalkBeforeTheFight) {
    // Waiting alone must not start the fight; the boss stays disabled until BossTalk is switched
    // off.
    runFrames(60);
    EXPECT_FALSE(boss->enabled());
    EXPECT_FALSE(leverOn("Lever1"));
    startFight();
    EXPECT_TRUE(boss->enabled());
    EXPECT_TRUE(leverOn("Lever1"));
    EXPECT_FALSE(leverOn("Lever2"));
    EXPECT_FALSE(leverOn("Lever3"));
}

TEST_F(Map09Test, TheFirstActionDependsOnWhereTheHeroStands) {
    struct Case {
        const char* what;
        engine::Vec2 hero;
        bool strikes;
    };
    // The first hero is near the boss in x but high above it, the second is on its floor but far
    // off in x. Only the third is near in both, and only there does the boss strike.
    const std::vector<Case> cases = {
        {"on the gallery above the boss", {30.5f, 5.4f}, false},
        {"on the floor far away", {38, 0.4f}, false},
        {"on the floor beside the boss", {31.2f, 0.4f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloads the map so that each case meets a boss that has not acted yet.
        SetUp();
        putHero(c.hero);
        // Made inside the loop, so a strike logged in one case cannot answer for the next.
        engine::LogCapture log;
        startFight();
        // startFight has used one frame to wake the boss; this second one lets it choose its
        // action.
        runFrames(1);
        EXPECT_TRUE(boss->isActing);
        EXPECT_EQ(log.contains("The boss strikes at close range"), c.strikes);
        // Every first action that is not a strike is the slam, even with the hero out of reach; it
        // lands within the wind-up of at most 1.5 s.
        if (!c.strikes) {
            runSeconds(1.6);
            EXPECT_TRUE(log.contains("The boss slams the ground"));
        }
    }
}

TEST_F(Map09Test, SlamsComeNoSoonerThanTenSecondsApartWhileTheHeroIsOutOfReach) {
    putHero({30.5f, 5.4f});
    engine::LogCapture log;
    startFight();
    std::vector<double> slams;
    // The value before the first slam is kept as the baseline, so only later changes are recorded
    // as slams.
    double last = boss->lastAttack1Time;
    // 1800 frames are 30 s at 60 frames a second, room for at least two slams 10 s apart.
    for (int i = 0; i < 30 * 60; ++i) {
        runFrames(1);
        if (boss->lastAttack1Time != last) slams.push_back(last = boss->lastAttack1Time);
    }
    // With fewer than two slams the loop below would compare nothing and pass.
    ASSERT_GE(slams.size(), 2u);
    for (size_t i = 1; i < slams.size(); ++i)
        EXPECT_GE(slams[i] - slams[i - 1], 10.0);
    // Out of reach the boss only patrols between its waypoints and never strikes.
    EXPECT_FALSE(log.contains("The boss strikes at close range"));
    const float x = boss->object().position().x;
    EXPECT_GE(x, 23.0f);
    EXPECT_LE(x, 37.0f);
}

// Something falling on the boss: a heavy object dropped by its lever, or another falling box.
engine::Object& dropOn(engine::World& world, const engine::Object& boss, const std::string& tag) {
    engine::Object& box = world.createObject("Falling" + tag);
    // The tag is what the callers vary: "HurtBoss" can cost the boss a hit, "Ground" cannot.
    box.setTag(tag);
    // The box starts 1.5 above the boss and has to fall, so a caller must let time run before it
    // reads hitCount.
    box.setPosition(boss.position() + engine::Vec3{0, 1.5f, 0});
    box.add<engine::Body>();
    box.add<engine::BoxCollider>().setSize({0.6f, 0.4f});
    return box;
}

TEST_F(Map09Test, OnlyHeavyObjectsCountAndNotTwiceWithinTwoSeconds) {
    putHero({30.5f, 5.4f});
    startFight();
    // A box that is no heavy object does nothing.
    engine::Object& plain = dropOn(world(), boss->object(), "Ground");
    runSeconds(1);
    EXPECT_EQ(boss->hitCount, 0);
    // Taken away before the lever is pulled, so that the heavy object meets the boss and not this
    // box.
    world().destroy(&plain);
    runFrames(1);
    // The lever drops room 1's heavy object: one hit, the boss stunned and harmless for 2 s.
    named("Lever1").get<game::Lever>()->ChangePos();
    // Stops in the first frame that shows the hit, so the checks below fall at the very start of
    // the 2 s stun.
    for (int i = 0; i < 120 && boss->hitCount == 0; ++i)
        runFrames(1);
    ASSERT_EQ(boss->hitCount, 1);
    EXPECT_TRUE(boss->isStunned);
    EXPECT_EQ(boss->object().tag(), "Untagged");
    // A second heavy thing within 2 s of the hit is ignored.
    dropOn(world(), boss->object(), "HurtBoss");
    runSeconds(0.8);
    EXPECT_EQ(boss->hitCount, 1);
    // 0.8 s and 1.5 s make 2.3 s since the hit, just past the stun.
    runSeconds(1.5);
    EXPECT_FALSE(boss->isStunned);
    EXPECT_EQ(boss->object().tag(), "Hurt");
    // The fallen heavy object fades on the floor and hangs over the boss again.
    auto* heavy = named("HeavyObject1").get<game::HurtBossObject>();
    runSeconds(3);
    EXPECT_FALSE(heavy->attacking);
    EXPECT_EQ(heavy->object().tag(), "HurtBoss");
    EXPECT_FLOAT_EQ(heavy->object().position().y, heavy->startingY);
}

TEST_F(Map09Test, TheThirdHitKillsWithoutStunOrBlink) {
    putHero({30.5f, 5.4f});
    startFight();
    // Stands in for the first two hits; canHurt is raised too, so that the falling box is not
    // ignored.
    boss->hitCount = 2;
    boss->canHurt = true;
    engine::LogCapture log;
    dropOn(world(), boss->object(), "HurtBoss");
    runSeconds(1);
    EXPECT_EQ(boss->hitCount, 3);
    EXPECT_TRUE(boss->isDead);
    EXPECT_FALSE(boss->isStunned);
    EXPECT_EQ(boss->object().layer(), engine::Layers::index("Remains"));
    runFrames(1);
    EXPECT_TRUE(log.contains("Map09: the boss is beaten; the last door opens"));
    EXPECT_TRUE(on("FinalTalk"));
    EXPECT_FALSE(on("LastShurikenThrower"));
    EXPECT_TRUE(named("Doors/Door3").get<game::AutomaticDoor>()->isOpened);
}

TEST_F(Map09Test, HitsAndCrossingsOpenTheRoomsOneByOne) {
    putHero({30.5f, 5.4f});
    startFight();
    auto* detector = world().findFirst<game::BossPhase2Detector>().get();
    auto* rock = named("Rocks/Rock1").get<game::BossRocksBehav>();
    // Saved before the first hit, because both later checks measure from here: 25 on after one
    // hit, 49 on after two, so the second hit adds 24.
    const float waypoints = named("BossWaypoints").position().x;
    // The rock's place at this moment, which may differ from its home. The later check therefore
    // allows about 5 either way around the shift of 20.
    const float rockX = rock->object().position().x;
    auto* bossCollider = boss->object().get<engine::Collider>();

    // Written directly in place of a fallen heavy object; the manager notices the new count in its
    // next frame.
    boss->hitCount = 1;
    runFrames(1);
    EXPECT_TRUE(G::alreadyFightingBoss);
    EXPECT_TRUE(manager->alreadyFight);
    EXPECT_FALSE(leverOn("Lever1"));
    EXPECT_TRUE(named("Doors/Door1").get<game::AutomaticDoor>()->isOpened);
    EXPECT_FLOAT_EQ(named("BossWaypoints").position().x, waypoints + 25);

    // The boss leaving the detector while the hero is still behind it moves nothing on.
    detector->playerPosX = 40;
    detector->triggerEnd(*bossCollider);
    EXPECT_FALSE(detector->phase2);
    // Stunned (untagged) it does not count either.
    detector->playerPosX = 50;
    // The stun takes the "Hurt" tag away in the same manner, so this imitates a stunned boss
    // leaving the detector.
    boss->object().setTag("Untagged");
    detector->triggerEnd(*bossCollider);
    EXPECT_FALSE(detector->phase2);
    boss->object().setTag("Hurt");
    // The hero at 50 is past the detector and the boss carries its tag again, so this exit counts.
    // The detector moves to 69.5 inside the call, before a frame runs.
    detector->triggerEnd(*bossCollider);
    EXPECT_TRUE(detector->phase2);
    EXPECT_FLOAT_EQ(detector->object().position().x, 69.5f);
    // The detector only raises the phase; the levers, heavy objects and doors are checked after
    // the manager has had a frame to change them.
    runFrames(1);
    EXPECT_FALSE(on("HeavyObject1"));
    EXPECT_TRUE(on("HeavyObject2"));
    EXPECT_TRUE(leverOn("Lever2"));
    EXPECT_TRUE(on("StopPlayerGoBack1"));
    EXPECT_FALSE(named("Doors/Door1Shut").get<game::AutomaticDoor>()->isOpened);
    // The rocks are carried 10 on, their home 20 on.
    EXPECT_NEAR(rock->originPos.x - rockX, 20, 5.01);

    boss->hitCount = 2;
    runFrames(1);
    EXPECT_FALSE(leverOn("Lever2"));
    EXPECT_TRUE(named("Doors/Door2").get<game::AutomaticDoor>()->isOpened);
    EXPECT_FLOAT_EQ(named("BossWaypoints").position().x, waypoints + 49);
    // 75 lies past the detector's second spot at 69.5. This crossing opens the third room and
    // sends the detector back to 44.5.
    detector->playerPosX = 75;
    detector->triggerEnd(*bossCollider);
    runFrames(1);
    EXPECT_TRUE(on("HeavyObject3"));
    EXPECT_FALSE(on("HeavyObject2"));
    EXPECT_TRUE(leverOn("Lever3"));
    EXPECT_FLOAT_EQ(detector->object().position().x, 44.5f);
}

TEST_F(Map09Test, AHeroAlreadyPastTheSecondSpotRaisesBothPhasesInOneExit) {
    startFight();
    auto* detector = world().findFirst<game::BossPhase2Detector>().get();
    // 80 is past both 44.5 and 69.5, so one call raises both phases. No hit is needed: hitCount
    // has not been touched.
    detector->playerPosX = 80;
    detector->triggerEnd(*boss->object().get<engine::Collider>());
    EXPECT_TRUE(manager->bossPhase2);
    EXPECT_TRUE(manager->bossPhase3);
}

TEST_F(Map09Test, TheHerosDeathInEachPhaseAndTheRebootOnReEntry) {
    for (int phase = 1; phase <= 3; ++phase) {
        SCOPED_TRACE(phase);
        SetUp();
        putHero({30.5f, 5.4f});
        startFight();
        auto* detector = world().findFirst<game::BossPhase2Detector>().get();
        auto* bossCollider = boss->object().get<engine::Collider>();
        // The steps add up: phase 3 runs this block and the next, phase 1 runs neither.
        if (phase >= 2) {
            boss->hitCount = 1;
            runFrames(1);
            detector->playerPosX = 50;
            detector->triggerEnd(*bossCollider);
            runFrames(1);
        }
        if (phase >= 3) {
            boss->hitCount = 2;
            runFrames(1);
            detector->playerPosX = 75;
            detector->triggerEnd(*bossCollider);
            runFrames(1);
        }
        // Raised by hand so that its going off after the death can be seen.
        named("PreventPlayerGoBack").setOwnActive(true);
        auto controller = world().findFirst<game::PlayersController>(true);
        controller->isDead = true;
        runFrames(1);
        EXPECT_FALSE(on("PreventPlayerGoBack"));
        // Phase 2 left the detector at 69.5, so there this proves that the death moved it back.
        EXPECT_FLOAT_EQ(detector->object().position().x, 44.5f);
        EXPECT_FALSE(detector->phase2);
        controller->isDead = false;
        // Back through the entrance: a fight that had its first hit starts over.
        boss->object().setPosition({60, 1.2f, 0});
        // Called as if the hero had walked in. The boss was put at x 60 just before, so finding it
        // near 30 later shows that the reboot moved it.
        world().findFirst<game::BossCamChange>()->triggerBegin(*hero().get<engine::Collider>());
        // An action cut off by the reboot does not leave the boss waiting for good.
        if (phase >= 2) {
            // Read before the next frame, in which the boss may already begin a new action.
            EXPECT_FALSE(boss->isActing);
        }
        runFrames(1);
        EXPECT_TRUE(on("PreventPlayerGoBack"));
        // In phase 1 no hit was made, so there is no begun fight to start over and levers 2 and 3
        // stay off.
        const bool rebooted = phase >= 2;
        EXPECT_EQ(boss->hitCount, 0);
        EXPECT_EQ(leverOn("Lever2"), rebooted);
        EXPECT_EQ(leverOn("Lever3"), rebooted);
        EXPECT_EQ(on("HeavyObject1"), true);
        EXPECT_EQ(on("HeavyObject2"), false);
        EXPECT_EQ(on("HeavyObject3"), false);
        if (rebooted) {
            EXPECT_NEAR(boss->object().position().x, 30, 0.2);
            EXPECT_TRUE(manager->alreadyFight);
            EXPECT_FLOAT_EQ(named("Rocks/Rock1").get<game::BossRocksBehav>()->originPos.x, 27);
        }
    }
}

TEST_F(Map09Test, AMapStartedInTheFightPutsTheHeroAtTheBossRoom) {
    // The load done before the test ran without this flag; the second SetUp loads the map with it
    // raised.
    G::alreadyFightingBoss = true;
    SetUp();
    EXPECT_NEAR(hero().position().x, 18.2, 0.3);
    EXPECT_TRUE(on("PreventPlayerGoBack"));
    EXPECT_TRUE(named("CheckPointBowl/FireBowlActive").ownActive());
}

TEST_F(Map09Test, FalseCreditsShowTwoCanvasesThenTheStoryGoesOn) {
    auto* credits = world().findFirst<game::FinalCreditsManager>().get();
    engine::LogCapture log;
    manager->ActivateFakeCredits(true);
    runSeconds(20);
    EXPECT_TRUE(log.contains("Credits: canvas 2 of 2"));
    // The line that a count running one canvas too far would write.
    EXPECT_FALSE(log.contains("Credits: canvas 3 of 2"));
    EXPECT_TRUE(on("Platform"));
    EXPECT_FALSE(credits->fakeCreditsActive);
    EXPECT_TRUE(log.contains("started dialogue with DialogueText"));
    EXPECT_EQ(named("FinalCredits").get<engine::CanvasAlpha>()->alpha, 0);
    EXPECT_EQ(world().activeScene().name, "Map09");
}

TEST_F(Map09Test, RealCreditsShowFiveCanvasesAndEndTheGameInTheMainMenu) {
    // Set away from their defaults, so that the reset at the end of the credits can be seen.
    G::alreadyFightingBoss = true;
    G::currentCoins = 40;
    engine::LogCapture log;
    manager->ActivateFakeCredits(false);
    // Leaves as soon as Map09 is no longer the active scene; 2400 frames are the upper limit if it
    // never changes.
    for (int i = 0; i < 60 * 40 && world().activeScene().name == "Map09"; ++i)
        runFrames(1);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(log.contains("Credits: canvas " + std::to_string(i) + " of 5")) << i;
    EXPECT_TRUE(log.contains("The credits are over; the game ends"));
    runSeconds(3);
    EXPECT_EQ(world().activeScene().name, "MainMenu");
    EXPECT_FALSE(G::alreadyFightingBoss);
    EXPECT_EQ(G::currentCoins, 0);
}

} // namespace
