// The mine line on the shipped Map05: boarding and leaving the trolley, the rails' drive, the switch
// window, the rolling sound, levelling and the bend, and the rebuild of the ride after a death.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/physics/edge_collider.hpp"
#include "engine/physics/hinge.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/physics/surface_drive.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/mine/break_rail_way.hpp"
#include "game/level/mine/corner_dragger.hpp"
#include "game/level/mine/crystal_crash.hpp"
#include "game/level/mine/railway.hpp"
#include "game/level/mine/railway_activate_window.hpp"
#include "game/level/mine/railway_controller.hpp"
#include "game/level/mine/rock_explode.hpp"
#include "game/level/mine/trolley.hpp"
#include "game/level/mine/trolley_audio.hpp"
#include "game/level/mine/trolley_grabber.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Runs against the real map instead of built parts, so the names and numbers below must match its
// data. Most tests call a component's handler directly with the collider it would receive, then
// read the shared globals, the rails and the trolley's body.
class MineLineTest : public gamekit::GameTest {
protected:
    // Tests that loop over cases call this again to reload the map, so it has to give a fresh
    // start each time and not just once per test.
    void SetUp() override {
        G::lives = 4;
        world().loadNow("Map05");
        runFrames(2);
        // The rock that breaks the rail at the start is the demo's; these cases break it themselves.
        if (engine::Object* rock = world().findByName("FallingRock")) world().destroy(rock);
        runFrames(1);
        // Loading the map replaces its objects, so both pointers are fetched anew on each call;
        // those from an earlier load must not be kept.
        controller = world().findFirst<game::RailwayController>().get();
        manager = world().findFirst<game::GameManager>().get();
        ASSERT_TRUE(controller);
        ASSERT_TRUE(manager);
        ASSERT_TRUE(world().findFirst<game::Trolley>());
    }

    // Looked up on each call because a death destroys the trolley and makes another. The helpers
    // that go through it therefore follow the new one, and a reference held across a respawn would
    // dangle.
    engine::Object& trolley() { return world().findFirst<game::Trolley>()->object(); }
    game::TrolleyGrabber& grabber() { return *trolley().get<game::TrolleyGrabber>(); }
    engine::Body& trolleyBody() { return *trolley().get<engine::Body>(); }
    engine::Collider& cart() { return *trolley().get<engine::BoxCollider>(); }
    game::TrolleyAudio& audio() { return *trolley().findInChildren<game::TrolleyAudio>(true); }
    engine::Object& hero() { return world().findFirst<game::PlayerOneScript>()->object(); }
    engine::Collider& heroCollider() { return *hero().get<engine::CapsuleCollider>(); }
    game::PlayersController& pc() { return *game::PlayersController::inst; }
    engine::Object& named(const char* name) {
        engine::Object* o = world().findByName(name);
        EXPECT_TRUE(o) << name;
        return *o;
    }
    game::Railway& rail(const char* name) { return *named(name).get<game::Railway>(); }
    engine::SurfaceDrive& drive(const char* name) { return *named(name).get<engine::SurfaceDrive>(); }

    // Skips the walk and the detection by setting the flag and calling the handler directly. The
    // frame afterwards lets the boarding finish, including the removal of the hero's own Body.
    void board() {
        grabber().playerDetected = true;
        grabber().HandlePlayerOnPlatform(hero());
        runFrames(1);
    }
    // Kills the hero in the death line and lets the respawn run.
    void dieAndRespawn() {
        engine::Object& line = named("DeathLine");
        manager->CheckHealth(hero(), line);
        // An ASSERT in a helper leaves just the helper, so after a failure here the calling test
        // goes on.
        ASSERT_TRUE(G::playerIsDead);
        runSeconds(1.5);
        ASSERT_FALSE(G::playerIsDead);
    }

    game::RailwayController* controller = nullptr;
    game::GameManager* manager = nullptr;
};

TEST_F(MineLineTest, SceneDataReachesTheComponents) {
    // The tests below rely on these values, so a change to the map shows up here first instead of
    // as an odd failure in a ride.
    EXPECT_EQ(controller->railways.size(), 6u);
    EXPECT_FLOAT_EQ(controller->baseSpeed, 5);
    EXPECT_FLOAT_EQ(controller->playerSpeed, 2);
    // The branch is the rail that starts switched off. The switch, death and rebuild tests all
    // look at whether it is on.
    EXPECT_TRUE(rail("RailBranch").deactivatedByDefault);
    EXPECT_FALSE(rail("RailStart").deactivatedByDefault);
    EXPECT_FALSE(rail("RailBranch").IsActive());
    EXPECT_EQ(grabber().rockIsTrigger.get(), &named("MineRocks"));
    EXPECT_TRUE(grabber().playerMask);
    EXPECT_TRUE(audio().trolleyMove);
    EXPECT_EQ(trolley().get<game::Trolley>()->rBTrolley.get(), &trolleyBody());
    // The manager needs both templates to rebuild the ride after a death.
    EXPECT_TRUE(manager->newTrolley);
    EXPECT_TRUE(manager->startingRocks);
    // The trolley and the rocks tell the manager where they are rebuilt.
    EXPECT_EQ(manager->startingTrolleyPos, (engine::Vec2{5, 0.7f}));
    // ADeathAtAnyStageRebuildsTheRide expects the new rocks at this same place, and the new
    // trolley at (5, 0.7).
    EXPECT_EQ(manager->startingRocksPos, (engine::Vec2{40, -2}));
    EXPECT_EQ(named("MineRocks").get<game::RockExplode>()->pebbles.size(), 3u);
    EXPECT_TRUE(named("CrystalBlue").get<game::CrystalCrash>()->permanent);
    EXPECT_FALSE(named("CrystalRed").get<game::CrystalCrash>()->permanent);
    EXPECT_EQ(named("RailBreak").get<game::BreakRailWay>()->brokenRailway.size(), 2u);
    EXPECT_EQ(named("RailBreak").get<game::BreakRailWay>()->partsSpawnPoint.get(), &named("PartsSpawnPoint"));
}

TEST_F(MineLineTest, BoardsOnlyWhenSeenAndNotYetRiding) {
    struct Case {
        const char* label;
        bool detected;
        bool riding;
        bool boards;
    };
    for (Case c : {Case{"seen, on foot", true, false, true}, Case{"not seen", false, false, false},
                   Case{"already riding", true, true, false}}) {
        SCOPED_TRACE(c.label);
        // Boarding takes away the hero's Body and makes him a child of the trolley, so each case
        // needs a newly loaded map.
        SetUp();
        // Sets the flag without a real boarding. In the last case the hero must therefore stay
        // unparented and keep his Body, which proves the handler returned early.
        G::playerOnTrolley = c.riding;
        grabber().playerDetected = c.detected;
        grabber().HandlePlayerOnPlatform(hero());
        runFrames(1);
        EXPECT_EQ(hero().parent() == &trolley(), c.boards);
        EXPECT_EQ(trolley().tag() == "PlayerOne", c.boards);
        EXPECT_EQ(hero().get<engine::Body>() == nullptr, c.boards);
        EXPECT_EQ(grabber().playerMask->activeInTree(), c.boards);
        // Boarding turns the rocks into a trigger, so the ridden trolley is not simply stopped by
        // them.
        EXPECT_EQ(named("MineRocks").get<engine::PolygonCollider>()->isTrigger(), c.boards);
        // The flag stays true in the already riding case because the test set it, not because the
        // hero boarded.
        EXPECT_EQ(G::playerOnTrolley, c.boards || c.riding);
        G::playerOnTrolley = false;
    }
}

TEST_F(MineLineTest, BoardedHeroSitsInTheTrolleyAndItsCollidersRideOnTheTrolleysBody) {
    board();
    EXPECT_LT(hero().localPosition().length(), 1e-3f);
    // The hero has lost his own Body, so his capsule now belongs to the nearest one above him, the
    // trolley's. A Body left on him would be simulated apart from the cart.
    EXPECT_EQ(heroCollider().body(), &trolleyBody());
    // Boarding must free the trolley's body completely, or the rails could not drive it and it
    // could not tilt.
    EXPECT_EQ(trolleyBody().constraints(), engine::BodyConstraints::None);
    EXPECT_FLOAT_EQ(trolleyBody().mass(), 1);
    EXPECT_FALSE(hero().get<engine::Hinge>());
}

TEST_F(MineLineTest, WalkingIntoTheTrolleyBoardsIt) {
    // The key goes down in the next frame and is never released, so the hero keeps walking right
    // until he boards.
    app.module<engine::Input>().script().press(app.clock().frameCount() + 1, "d");
    int frames = 0;
    // The limit of 400 frames ends the loop if he never gets there; the checks below then fail
    // instead of the test hanging.
    while (!G::playerOnTrolley && frames < 400) {
        runFrames(1);
        ++frames;
    }
    EXPECT_TRUE(G::playerOnTrolley);
    EXPECT_EQ(hero().parent(), &trolley());
}

TEST_F(MineLineTest, RailsDriveAtTheRidersSpeedAndNotAtAllWithoutHim) {
    struct Case {
        bool riding;
        float xInput;
        float baseSpeed, playerSpeed;
        float speed, fraction;
    };
    // The speed is the base plus input times the player's share: 5 + 2 = 7 and 5 - 2 = 3. In the
    // last case 2 - 5 would be -3 and roll the trolley backwards, so the rail keeps the base speed
    // of 2.
    for (Case c : {Case{false, 1, 5, 2, 0, 0}, Case{true, 1, 5, 2, 7, 1}, Case{true, -1, 5, 2, 3, 1},
                   Case{true, 0, 5, 2, 5, 1}, Case{true, -1, 2, 5, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << c.riding << " " << c.xInput << " " << c.playerSpeed);
        G::playerOnTrolley = c.riding;
        controller->baseSpeed = c.baseSpeed;
        controller->playerSpeed = c.playerSpeed;
        // With the reference cleared, the speeds can follow pc().xInput only if frame() fetches
        // the players' controller again by itself.
        controller->playersController = nullptr;
        pc().xInput = c.xInput;
        // Calls the one component instead of running an app frame, so that input handling doesn't
        // overwrite the xInput just set.
        controller->frame();
        EXPECT_FLOAT_EQ(drive("RailStart").speed(), c.speed);
        // Without a rider the fraction is 0 as well as the speed. A speed of 0 at full fraction
        // would make the rail hold an empty trolley like a brake.
        EXPECT_FLOAT_EQ(drive("RailStart").driveFraction(), c.fraction);
    }
    G::playerOnTrolley = false;
}

TEST_F(MineLineTest, PushingUpInsideTheSwitchWindowSwitchesTheNextRail) {
    struct Case {
        const char* label;
        bool inWindow;
        float yInput;
        const char* flagged;   // the segment the trolley touches, or none
        const char* lastKnown; // the segment it last left, or none
        bool branchOn;
    };
    // The rail that gets switched is the one after the touched segment or, in the air, after the
    // last one left. RailEnd has no next rail, so nothing may change, and an input of 0.2 is too
    // weak to count.
    for (Case c : {Case{"on the first rail", true, 1, "RailStart", nullptr, true},
                   Case{"outside the window", false, 1, "RailStart", nullptr, false},
                   Case{"not pushing far enough", true, 0.2f, "RailStart", nullptr, false},
                   Case{"in the air after the first rail", true, 1, nullptr, "RailStart", true},
                   Case{"nothing flagged, nothing left", true, 1, nullptr, nullptr, false},
                   Case{"on the last rail", true, 1, "RailEnd", nullptr, false}}) {
        SCOPED_TRACE(c.label);
        SetUp();
        controller->timeToChangeRailway = c.inWindow;
        // The flag is set by hand in place of a real contact, so the case doesn't depend on where
        // the trolley happens to stand.
        if (c.flagged) rail(c.flagged).isPlayerOnThisRailway = true;
        // Set in each case, null included, because it is a global and the value of an earlier case
        // would otherwise choose the rail.
        G::LastKnownRailway = c.lastKnown ? &named(c.lastKnown) : nullptr;
        pc().yInput = c.yInput;
        controller->frame();
        EXPECT_EQ(rail("RailBranch").IsActive(), c.branchOn);
        // The active state and the drive must change together: a rail that is on without its drive
        // would not move the trolley.
        EXPECT_EQ(drive("RailBranch").enabled(), c.branchOn);
    }
}

TEST_F(MineLineTest, TheWindowSeesOnlyTheRiddenTrolley) {
    auto& window = *named("SwitchWindow").get<game::RailwayActivateWindow>();
    window.triggerBegin(cart());
    EXPECT_FALSE(controller->timeToChangeRailway) << "an empty trolley";
    board();
    // The hero's capsule rides inside the cart and passes through the same window, but it must not
    // open it; the cart's box does that.
    window.triggerBegin(heroCollider());
    EXPECT_FALSE(controller->timeToChangeRailway) << "the hero's own collider";
    // Staying is enough to open the window, so a hero who boards when the trolley is already
    // inside it can still switch.
    window.triggerStay(cart());
    EXPECT_TRUE(controller->timeToChangeRailway);
    window.triggerEnd(cart());
    EXPECT_FALSE(controller->timeToChangeRailway);
}

TEST_F(MineLineTest, WhileTheHeroIsDeadTheBranchIsSwitchedOffAgain) {
    rail("RailBranch").ActivateRailway();
    G::playerIsDead = true;
    controller->frame();
    EXPECT_FALSE(rail("RailBranch").IsActive());
    // The reset touches rails that are off by default. RailStart must stay on, or the rebuilt
    // trolley would have nothing to drive it.
    EXPECT_TRUE(rail("RailStart").IsActive());
    G::playerIsDead = false;
}

TEST_F(MineLineTest, RailContactsReportTheGroundAndEndTheRideOfAHeroOnFoot) {
    game::Railway& start = rail("RailStart");
    // On foot the hero's own touch of a rail is the end of a ride.
    G::playerOnTrolley = true;
    start.HandleTrolleyEnter(heroCollider());
    // The hero's capsule reaching a rail while he has not really boarded means that he is on foot,
    // so the riding flag is dropped.
    EXPECT_FALSE(G::playerOnTrolley);
    EXPECT_FALSE(start.isPlayerOnThisRailway);
    // An empty trolley is nobody's ground.
    start.HandleTrolleyEnter(cart());
    EXPECT_FALSE(start.isPlayerOnThisRailway);

    board();
    start.HandleTrolleyEnter(cart());
    EXPECT_TRUE(G::playerOnTrolley);
    EXPECT_TRUE(start.isPlayerOnThisRailway);
    // While riding, the hero's ground is whatever the trolley stands on, so the rail sets these
    // for him, and the jump depends on them.
    EXPECT_TRUE(pc().isGrounded);
    EXPECT_TRUE(pc().canJump);
    start.HandleTrolleyExit(cart());
    EXPECT_FALSE(start.isPlayerOnThisRailway);
    EXPECT_FALSE(pc().isGrounded);
    EXPECT_TRUE(pc().isOnAir);
    EXPECT_FALSE(pc().canJump);
    // In the air the trolley gets angular damping, which slows its spinning until it lands.
    EXPECT_FLOAT_EQ(trolleyBody().angularDamping(), 3);
    // The controller uses this to find the next rail while the trolley is in the air and no
    // segment is flagged.
    EXPECT_EQ(G::LastKnownRailway.get(), &named("RailStart"));
}

TEST_F(MineLineTest, TheRollingSoundOutlastsTheLeaveByHalfASecondUnlessTheTrolleyLandsAgain) {
    board();
    // Held in the air, so that only the contacts below reach the rails.
    trolleyBody().setType(engine::BodyType::Kinematic);
    // Five units up and kinematic, the trolley neither falls nor touches a rail, so real contacts
    // can't disturb the timing below.
    trolley().setPosition({5, 5, 0});
    runFrames(1);
    game::Railway& a = rail("RailStart");
    game::Railway& b = rail("RailLow");
    a.HandleTrolleyEnter(cart());
    EXPECT_TRUE(audio().rolling);
    EXPECT_TRUE(audio().audioSource->isPlaying());
    EXPECT_TRUE(audio().audioSource->loop);

    // Off the rails for good: the loop ends 0.5 s after the leave and the clip plays out.
    a.HandleTrolleyExit(cart());
    // The two checks bracket the delay: 0.4 s after the leave the clip still loops, at 0.6 s it no
    // longer does.
    runSeconds(0.4);
    EXPECT_TRUE(audio().audioSource->loop);
    runSeconds(0.2);
    EXPECT_FALSE(audio().audioSource->loop);
    EXPECT_FALSE(a.changedAudio);

    // Landing on the next rail within the half second keeps the ride's sound going.
    a.HandleTrolleyEnter(cart());
    a.HandleTrolleyExit(cart());
    runSeconds(0.2);
    b.HandleTrolleyEnter(cart());
    // Waits well past the moment when the end started by the first rail would have come. The leave
    // was on one rail and the landing on another, so the second rail has to cancel an end it did
    // not start.
    runSeconds(1);
    EXPECT_TRUE(audio().rolling);
    EXPECT_TRUE(audio().audioSource->loop);
}

TEST_F(MineLineTest, ATrolleyLandingAfterAWhileOffTheRailIsLevelled) {
    board();
    game::Railway& low = rail("RailLow");
    struct Case {
        float timer;
        bool levelled;
    };
    // The limit lies somewhere between 0.5 and 0.9 s off the rail. A shorter hop keeps its tilt,
    // so small bumps don't snap the trolley upright.
    for (Case c : {Case{0.5f, false}, Case{0.9f, true}}) {
        trolley().setEulerZ(20);
        low.timer = c.timer;
        low.HandleTrolleyEnter(cart());
        EXPECT_EQ(trolley().eulerZ() == 0, c.levelled) << c.timer;
        // The timer is cleared along with the levelling; after a short hop it is left as it was.
        EXPECT_EQ(low.timer == 0, c.levelled);
    }
}

TEST_F(MineLineTest, TheBendDampsOnlyTheRiddenTrolley) {
    auto& dragger = *named("CornerDragger").get<game::CornerDragger>();
    dragger.triggerBegin(cart());
    EXPECT_FLOAT_EQ(trolleyBody().linearDamping(), 0) << "nobody rides";
    board();
    runFrames(1);
    // The ignoring was set by the empty trolley's pass. If it stayed, the bend would not damp the
    // trolley once the hero is in it.
    EXPECT_FALSE(dragger.alreadyIgnored) << "the ignoring is lifted once the hero rides";
    dragger.triggerBegin(cart());
    EXPECT_FLOAT_EQ(trolleyBody().linearDamping(), 0.6f);
    // Touching the next rail lifts the damping again; otherwise the trolley would stay slow for
    // the rest of the ride.
    rail("RailLow").HandleTrolleyStay(cart());
    EXPECT_FLOAT_EQ(trolleyBody().linearDamping(), 0);
}

TEST_F(MineLineTest, RidingTheHeroJumpsTheTrolleyAndFacesRight) {
    rail("RailBranch").ActivateRailway();
    board();
    runSeconds(0.5);
    ASSERT_TRUE(pc().isGrounded) << "the rails report the trolley's ground";
    EXPECT_TRUE(pc().facingRight);
    // The hero's art faces left at scale 1, so facing right is a mirrored x.
    EXPECT_EQ(hero().localScale().x, -1);
    // The trolley starts at x 5, so this asks for half a unit gained in half a second.
    EXPECT_GT(trolley().position().x, 5.5f) << "the rails drive the ridden trolley";
    const float y0 = trolley().position().y;
    app.module<engine::Input>().script().press(app.clock().frameCount() + 1, "space");
    // Released five frames after the press, so it is a short tap and not a held jump.
    app.module<engine::Input>().script().release(app.clock().frameCount() + 6, "space");
    runSeconds(0.3);
    EXPECT_GT(trolley().position().y, y0 + 0.5f);
    EXPECT_TRUE(pc().isOnAir);
    runSeconds(1.5);
    EXPECT_TRUE(pc().isGrounded) << "back on the rails";
}

// A death at each stage of the ride rebuilds the trolley and its rocks, and the ride can start over.
TEST_F(MineLineTest, ADeathAtAnyStageRebuildsTheRide) {
    // The order matters: the >= below makes RailBroken include the burst rocks and the switched
    // branch of the stage before it.
    enum class Stage { OnFoot, Riding, RocksBurst, RailBroken };
    for (Stage stage : {Stage::OnFoot, Stage::Riding, Stage::RocksBurst, Stage::RailBroken}) {
        SCOPED_TRACE(static_cast<int>(stage));
        SetUp();
        // These references turn empty when their objects are destroyed, which is how the test
        // tells a rebuilt trolley from one that was merely moved back.
        engine::Ref<engine::Object> oldTrolley = &trolley();
        engine::Ref<engine::Object> oldRocks = &named("MineRocks");
        if (stage != Stage::OnFoot) board();
        if (stage >= Stage::RocksBurst) {
            named("MineRocks").get<game::RockExplode>()->Explode();
            rail("RailBranch").ActivateRailway();
        }
        if (stage == Stage::RailBroken) named("RailBreak").get<game::BreakRailWay>()->Break();
        runFrames(1);
        dieAndRespawn();

        EXPECT_FALSE(oldTrolley);
        EXPECT_FALSE(oldRocks);
        EXPECT_FALSE(G::playerOnTrolley);
        ASSERT_TRUE(world().findFirst<game::Trolley>());
        EXPECT_NEAR(trolley().position().x, 5, 1e-3f);
        EXPECT_NEAR(trolley().position().y, 0.7f, 0.02f);
        // Boarding gives the trolley the hero's tag, so a leftover tag would show that state of
        // the old ride had carried over.
        EXPECT_EQ(trolley().tag(), "Untagged");
        EXPECT_FALSE(grabber().playerDetected);
        // The rebuilt rocks come from a template, hence the suffix; the plain name would find
        // nothing here.
        engine::Object* rocks = world().findByName("MineRocks(Clone)");
        ASSERT_TRUE(rocks);
        EXPECT_EQ(rocks->position().xy(), (engine::Vec2{40, -2}));
        EXPECT_FALSE(rocks->get<engine::PolygonCollider>()->isTrigger());
        // The new trolley must point at the new rocks. Boarding turns the rocks into a trigger
        // through this reference, and the old ones are gone.
        EXPECT_EQ(grabber().rockIsTrigger.get(), rocks);
        EXPECT_FALSE(rail("RailBranch").IsActive());
        // The break is undone as well, even in the stage where the rail was broken, so that it can
        // break again on the next ride.
        EXPECT_TRUE(named("RailBreak").get<game::BreakRailWay>()->breakable);
        EXPECT_TRUE(named("RailBreak").get<engine::EdgeCollider>()->enabled());
        // The new trolley is boarded like the first.
        board();
        EXPECT_TRUE(G::playerOnTrolley);
        EXPECT_EQ(hero().parent(), &trolley());
        // Clears the global by hand, since the next stage reloads the map and must start with a
        // hero on foot.
        G::playerOnTrolley = false;
    }
}

} // namespace
