// Levers, puzzle spots and trigger zones switching the targets of their id through the scene's switchboard.
#include <gtest/gtest.h>

#include "engine/camera/state_camera.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/physics/weld.hpp"
#include "engine/render/light.hpp"
#include "game/enemies/projectiles/shuriken_thrower.hpp"
#include "game/level/doors_traps/shut_that_door.hpp"
#include "game/level/doors_traps/soil_trap.hpp"
#include "game/level/hazards/giant_rock.hpp"
#include "game/level/hazards/stop_giant_rock.hpp"
#include "game/level/switches/aligned_detector.hpp"
#include "game/level/switches/detect_game_object_alignment.hpp"
#include "game/level/switches/lever_regret_map02.hpp"
#include "game/level/switches/undetector.hpp"
#include "game/level/water_night/light_detector.hpp"
#include "tests/game/kit/switch_kit.hpp"

namespace {

using switchkit::SwitchTest;

// Shared kind setter for makeLever. A lever switches targets of its flagged kind only, so a lever
// without a flag would leave the hatches alone.
auto hatchKind = [](game::Lever& l) { l.hatch = true; };

// --- Levers ------------------------------------------------------------------------------------------

class LeverTest : public SwitchTest {};

TEST_F(LeverTest, EachPullShowsThePositionItLeavesAndFlipsTheLever) {
    controller();
    game::Lever& lever = makeLever(1, hatchKind);
    runFrames(1);
    ASSERT_TRUE(lever.leverIsOff) << "a lever starts off";
    struct Pull {
        bool isOff;
        bool leverIsOff;
    };
    // The animator is given the position the lever is leaving, while leverIsOff already holds the
    // new one. The first pull starts from off, so the animator gets true and leverIsOff becomes
    // false.
    const std::vector<Pull> pulls = {{true, false}, {false, true}, {true, false}};
    for (size_t i = 0; i < pulls.size(); ++i) {
        // Silenced before each pull, so a playing source proves that this very pull started the
        // sound.
        lever.get<engine::SoundSource>()->stop();
        lever.ChangePos();
        EXPECT_EQ(animatorOff(lever), pulls[i].isOff) << "pull " << i + 1;
        EXPECT_EQ(lever.leverIsOff, pulls[i].leverIsOff) << "pull " << i + 1;
        EXPECT_TRUE(lever.get<engine::SoundSource>()->isPlaying()) << "pull " << i + 1;
    }
}

TEST_F(LeverTest, ASceneValueForTheLeverPositionIsOverriddenAtCreation) {
    engine::Object& o = make("Lever");
    EXPECT_TRUE(o.add<game::Lever>().leverIsOff);
    engine::Object& inactive = make("Later");
    // On an inactive object the component's creation step waits until activation. The false
    // written in between plays the part of a scene value, and activation must overwrite it with
    // true.
    inactive.setOwnActive(false);
    auto& late = inactive.add<game::Lever>();
    late.leverIsOff = false;
    inactive.setOwnActive(true);
    EXPECT_TRUE(late.leverIsOff);
}

TEST_F(LeverTest, OnePullTogglesEveryHatchOfItsIdAndTheNextTogglesThemBack) {
    controller();
    game::Hatch& a = makeHatch(3, 1, true, "HatchA");
    game::Hatch& b = makeHatch(3, -1, true, "HatchB");
    // Same kind but another id, so it has to stay blocked while the two hatches of id 3 move.
    game::Hatch& other = makeHatch(4, 1, true, "HatchOther");
    game::Lever& lever = makeLever(3, hatchKind);
    runFrames(1);

    lever.ChangePos();
    // Freeing a hatch changes three things together: it may move, its walkway counts as "Ground",
    // and its extra object is hidden.
    for (game::Hatch* h : {&a, &b}) {
        EXPECT_FALSE(h->blockMoving) << h->object().name();
        EXPECT_EQ(walkway(*h).tag(), "Ground") << h->object().name();
        EXPECT_FALSE(h->thingToShow->activeInTree()) << h->object().name();
    }
    EXPECT_TRUE(other.blockMoving);

    // A pull toggles and does not set a fixed state, so the second one must undo all three
    // changes.
    lever.ChangePos();
    for (game::Hatch* h : {&a, &b}) {
        EXPECT_TRUE(h->blockMoving) << h->object().name();
        EXPECT_EQ(walkway(*h).tag(), "Untagged") << h->object().name();
        EXPECT_TRUE(h->thingToShow->activeInTree()) << h->object().name();
    }
}

TEST_F(LeverTest, ASpecialHatchKeepsTheTagOfItsLastChild) {
    controller();
    game::Hatch& special = makeHatch(3);
    special.specialHatch = true;
    // This tag is neither the "Ground" of a freed hatch nor the "Untagged" of a blocked one, so a
    // write of either would show.
    walkway(special).setTag("Platform");
    game::Lever& lever = makeLever(3, hatchKind);
    runFrames(1);
    lever.ChangePos();
    EXPECT_FALSE(special.blockMoving);
    EXPECT_EQ(walkway(special).tag(), "Platform");
}

// The first kind flag in the fixed order decides; the others are ignored.
TEST_F(LeverTest, OnlyTheFirstKindFlagSetCounts) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*flags)(game::Lever&);
        bool hatchFreed, sawHStopped, sawLStopped, doorOpened, slidingOpened, trapFired;
    };
    // Each pair sets two flags and expects only the earlier kind to react. Together they fix the
    // order sawH, sawL, trap, door, sliding door, and hatch before door. The last row shows that
    // the sliding door does react when it is the only flag.
    const std::vector<Case> cases = {
        {"hatch and door", [](game::Lever& l) { l.hatch = l.door = true; }, true, false, false, false, false, false},
        {"sawH and sawL", [](game::Lever& l) { l.sawH = l.sawL = true; }, false, true, false, false, false, false},
        {"sawL and trap", [](game::Lever& l) { l.sawL = l.trap = true; }, false, false, true, false, false, false},
        {"trap and door", [](game::Lever& l) { l.trap = l.door = true; }, false, false, false, false, false, true},
        {"door and sliding door", [](game::Lever& l) { l.door = l.automaticDoor = true; }, false, false, false, true,
         false, false},
        {"sliding door only", [](game::Lever& l) { l.automaticDoor = true; }, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old targets must be gone before the next switchboard starts, or it could take those
        // of the previous case, which have the same id 1.
        world().destroyAll();
        runFrames(1);
        game::LeversNTrapsController& board = makeWith<game::LeversNTrapsController>("Board");
        (void)board;
        game::Hatch& hatch = makeHatch(1);
        auto& sawH = makeSaw<game::Saw_H>(1, "SawH");
        auto& sawL = makeSaw<game::Saw_L>(1, "SawL");
        game::OpenedOrClosedDoor& door = makeTwoSpriteDoor(1, false);
        game::AutomaticDoor& sliding = makeSlidingDoor(1);
        game::Trap& trap = makeTrap(1);
        game::Lever& lever = makeLever(1, c.flags);
        // The switchboard collects its targets when it starts, so this frame has to come after all
        // of them are made and before the pull.
        runFrames(1);
        lever.ChangePos();
        EXPECT_EQ(!hatch.blockMoving, c.hatchFreed);
        EXPECT_EQ(!sawH.moving, c.sawHStopped);
        EXPECT_EQ(!sawL.moving, c.sawLStopped);
        EXPECT_EQ(door.isOpened, c.doorOpened);
        EXPECT_EQ(sliding.isOpened, c.slidingOpened);
        // A trap that has fired is recognised by the gravity scale of 50 on its body.
        EXPECT_EQ(trap.get<engine::Body>()->gravityScale() == 50, c.trapFired);
    }
}

TEST_F(LeverTest, IdsAreComparedWithinOneKindOnly) {
    controller();
    // The saw shares the lever's number but not its kind, and the hatch shares its kind but not
    // its number. A target needs both to match, so neither moves.
    auto& saw = makeSaw<game::Saw_H>(1);
    game::Hatch& hatch = makeHatch(2);
    game::Lever& lever = makeLever(1, hatchKind);
    runFrames(1);
    lever.ChangePos();
    EXPECT_TRUE(saw.moving);
    EXPECT_TRUE(hatch.blockMoving);
}

TEST_F(LeverTest, TargetsOfTheSceneAreTakenOnceAtTheSwitchboardsStart) {
    controller();
    game::Hatch& early = makeHatch(5, 1, true, "Early");
    engine::Object& hidden = make("HiddenGroup");
    // The group is switched off before the first frame, so the saw under it is already inactive
    // when the switchboard collects its targets.
    hidden.setOwnActive(false);
    auto& hiddenSaw = makeSaw<game::Saw_H>(5, "HiddenSaw");
    hiddenSaw.object().attachTo(&hidden, true);
    game::Lever& lever = makeLever(5, hatchKind);
    // One lever serves one kind, so the saw needs a lever of its own even though the id is the
    // same.
    auto& sawLever = makeLever(
        5, [](game::Lever& l) { l.sawH = true; }, "SawLever");
    // The switchboard starts in this frame; the hatch made after it is no longer picked up,
    // although its id and kind match.
    runFrames(1);
    game::Hatch& late = makeHatch(5, 1, true, "Late");
    runFrames(1);

    lever.ChangePos();
    sawLever.ChangePos();
    EXPECT_FALSE(early.blockMoving);
    EXPECT_TRUE(late.blockMoving) << "made after the start, never switchable";
    EXPECT_FALSE(hiddenSaw.moving) << "inactive targets are switchable too";
}

TEST_F(LeverTest, ADestroyedTargetIsSkipped) {
    controller();
    game::Hatch& gone = makeHatch(3, 1, true, "Gone");
    game::Hatch& kept = makeHatch(3, 1, true, "Kept");
    game::Lever& lever = makeLever(3, hatchKind);
    runFrames(1);
    // The hatch is destroyed only after the switchboard has taken it, so the list still has an
    // entry for it. The pull must pass over that entry and still reach the hatch behind it.
    world().destroy(&gone.object());
    runFrames(1);
    lever.ChangePos();
    EXPECT_FALSE(kept.blockMoving);
}

TEST_F(LeverTest, WithoutASwitchboardALeverStillFlipsButSwitchesNothing) {
    game::Hatch& hatch = makeHatch(3);
    game::Lever& lever = makeLever(3, hatchKind);
    runFrames(1);
    // No switchboard was made here. The lever's own state must not depend on one, while the hatch
    // can only be reached through it.
    lever.ChangePos();
    EXPECT_FALSE(lever.leverIsOff);
    EXPECT_TRUE(hatch.blockMoving);
}

TEST_F(LeverTest, ACutSceneLeverSetsTheCameraBlendOnlyWhenItNamesAState) {
    auto& camera = makeWith<engine::StateCamera>("StateCamera");
    camera.defaultBlend = 1;
    controller();
    game::Lever& plain = makeLever(1, hatchKind, "Plain");
    game::Lever& scene = makeLever(2, hatchKind, "WithCutScene");
    scene.targetCutScene = "HatchCam";
    scene.blendTime = 0.5f;
    runFrames(1);
    // The plain lever is pulled first, while the blend is still 1. After the other lever has
    // changed it to 0.5, the check would no longer show that the plain one leaves it alone.
    plain.ChangePos();
    EXPECT_FLOAT_EQ(camera.defaultBlend, 1);
    scene.ChangePos();
    EXPECT_FLOAT_EQ(camera.defaultBlend, 0.5f);
}

TEST_F(LeverTest, AShurikenLeverStartsAndStopsItsThrowerAndItsAnimation) {
    engine::Object& throwerObject = make("ShurikenThrower");
    auto& thrower = throwerObject.add<game::ShurikenThrower>();
    auto& anim = throwerObject.add<engine::StateAnimator>();
    // The animation starts disabled, so the first pull has to switch it on along with the
    // throwing.
    anim.setEnabled(false);
    game::Lever& lever = makeLever(0, [](game::Lever& l) { l.shurikenThrower = true; });
    // This kind finds its target through the pointer and not through an id, which is why the test
    // works with id 0 and no switchboard.
    lever.shurikenThrowerGO = &throwerObject;
    game::Lever& bare = makeLever(
        0, [](game::Lever& l) { l.shurikenThrower = true; }, "Bare");
    runFrames(1);

    const std::vector<bool> expected = {true, false, true};
    for (bool on : expected) {
        lever.ChangePos();
        EXPECT_EQ(thrower.alwaysThrow, on);
        EXPECT_EQ(anim.enabled(), on);
    }
    bare.ChangePos();
    EXPECT_FALSE(bare.leverIsOff) << "a shuriken lever without a thrower only flips";
}

TEST_F(LeverTest, LeversAndTargetsKeepTheirStateThroughTheRespawnPulse) {
    controller();
    game::Hatch& hatch = makeHatch(3);
    game::Lever& lever = makeLever(3, hatchKind);
    runFrames(1);
    lever.ChangePos();
    // The flag is held up for 0.2 s so that running objects get to see it, and then lowered by
    // hand, because it is static and would stay raised.
    game::GlobalVarsInGame::ResetTrapsNThings = true;
    runSeconds(0.2);
    game::GlobalVarsInGame::ResetTrapsNThings = false;
    runFrames(2);
    EXPECT_FALSE(lever.leverIsOff);
    EXPECT_FALSE(hatch.blockMoving);
}

// --- Arrow throwers ----------------------------------------------------------------------------------

class ArrowLeverTest : public SwitchTest {};

TEST_F(ArrowLeverTest, TheFirstPullRevealsAndShootsOnceLaterPullsDoNothing) {
    controller();
    game::ArrowThrower& a = makeThrower(2, {0, 0, 0}, 1, "ThrowerA");
    game::ArrowThrower& b = makeThrower(2, {5, 0, 0}, 1, "ThrowerB");
    game::Lever& lever = makeLever(2, [](game::Lever& l) { l.arrowThrower = true; });
    runFrames(1);
    lever.ChangePos();
    for (game::ArrowThrower* t : {&a, &b}) {
        EXPECT_TRUE(t->hasRevealed);
        EXPECT_TRUE(t->hasShot);
        EXPECT_TRUE(t->get<engine::StateAnimator>()->getBoolParam("hasRevealed"));
    }
    // The arrows are counted only after some time has passed, since the pull itself only marks the
    // throwers as having shot. Two throwers with one arrow each make two.
    runSeconds(0.3);
    EXPECT_EQ(arrowsShot(), 2);
    // The first pull left the lever on, so these two cover both directions, off and on again.
    lever.ChangePos();
    lever.ChangePos();
    runSeconds(0.5);
    EXPECT_EQ(arrowsShot(), 2);
}

TEST_F(ArrowLeverTest, AnInactiveThrowerRevealsButShootsOnlyAtALaterPullOnceActive) {
    controller();
    game::ArrowThrower& t = makeThrower(2);
    game::Lever& lever = makeLever(2, [](game::Lever& l) { l.arrowThrower = true; });
    // While its object is inactive the thrower can be marked as revealed but cannot shoot. hasShot
    // stays false, and that is what leaves the shot open for a later pull.
    t.object().setOwnActive(false);
    runFrames(1);
    lever.ChangePos();
    EXPECT_TRUE(t.hasRevealed);
    EXPECT_FALSE(t.hasShot);
    runSeconds(0.5);
    EXPECT_EQ(arrowsShot(), 0);

    t.object().setOwnActive(true);
    lever.ChangePos();
    EXPECT_TRUE(t.hasShot);
    runSeconds(0.3);
    EXPECT_EQ(arrowsShot(), 1);
}

TEST_F(ArrowLeverTest, TheSoilTrapFiresItsThrowersOnlyForTheHero) {
    controller();
    game::ArrowThrower& t = makeThrower(7, {10, 0, 0});
    engine::Object& zone = make("SoilTrap");
    zone.add<engine::BoxCollider>().setTrigger(true);
    zone.get<engine::BoxCollider>()->setSize({2, 2});
    zone.add<game::SoilTrap>().soilTrapID = 7;
    engine::Object& walker = make("Walker");
    // The zone reaches from x -1 to 1. At speed 10 the walker gets from -5 to 5 in one second, so
    // he passes right through it.
    walker.setPosition({-5, 0, 0});
    walker.add<engine::Body>().setGravityScale(0);
    walker.add<engine::BoxCollider>().setSize({0.5f, 0.5f});
    runFrames(1);

    walker.get<engine::Body>()->setVelocity({10, 0});
    runSeconds(1);
    EXPECT_FALSE(t.hasRevealed) << "only the hero springs it";

    // The tag is the only difference from the first pass. He is put back to -5 so that he enters
    // the zone anew.
    walker.setTag("PlayerOne");
    walker.setPosition({-5, 0, 0});
    walker.get<engine::Body>()->setVelocity({10, 0});
    runSeconds(1);
    EXPECT_TRUE(t.hasRevealed);
    EXPECT_TRUE(t.hasShot);
}

// --- Giant rocks -------------------------------------------------------------------------------------

class GiantRockLeverTest : public SwitchTest {
protected:
    // Returns the body, because the tests work on its constraints; the rock itself is reached
    // through object(). Gravity is left on, so a free rock falls.
    engine::Body& makeRock(engine::Vec3 at) {
        engine::Object& rock = make("GiantRock");
        rock.setPosition(at);
        rock.add<game::GiantRock>();
        auto& body = rock.add<engine::Body>();
        rock.add<engine::BoxCollider>().setSize({1, 1});
        return body;
    }
};

TEST_F(GiantRockLeverTest, EveryPullSetsTheRocksFree) {
    engine::Body& rock = makeRock({0, 0, 0});
    // The lever has no kind flag, so the component added to it is the one thing that can free the
    // rock.
    game::Lever& lever = makeLever(0, [](game::Lever&) {});
    lever.object().add<game::leverRegretMap02>();
    runFrames(1);
    for (int pull = 1; pull <= 2; ++pull) {
        // Frozen again before each pull, so the second one, which turns the lever off, must free
        // the rock by itself.
        rock.setConstraints(engine::BodyConstraints::FreezePosition);
        lever.ChangePos();
        EXPECT_EQ(rock.constraints(), engine::BodyConstraints::None) << "pull " << pull;
    }
}

TEST_F(GiantRockLeverTest, TheStopperHoldsARockWhileItsLeverIsOnAndLetsItGoWhenOff) {
    game::Lever& lever = makeLever(0, [](game::Lever&) {});
    engine::Object& zone = make("StopGiantRock");
    // The zone spans y -3 to -1. The rock's lower edge starts at 1.5, so it falls 2.5 before it
    // touches the zone, and by then the lever is already on.
    zone.setPosition({0, -2, 0});
    auto& box = zone.add<engine::BoxCollider>();
    box.setSize({4, 2});
    box.setTrigger(true);
    zone.add<game::StopGiantRock>().lever = &lever;
    engine::Body& rock = makeRock({0, 2, 0});
    runFrames(1);
    engine::LogCapture log;
    lever.ChangePos(); // on
    runSeconds(1.5);
    EXPECT_TRUE(rock.frozenX() && rock.frozenY());
    EXPECT_TRUE(log.contains("The stopper 'StopGiantRock' holds the rock 'GiantRock'"));
    // The height is noted once the rock is held, then compared after another half second, to show
    // that it really rests and is not just slowed.
    const float heldAt = rock.object().position().y;
    runSeconds(0.5);
    EXPECT_NEAR(rock.object().position().y, heldAt, 1e-4f);

    lever.ChangePos(); // off
    runSeconds(0.1);
    EXPECT_EQ(rock.constraints(), engine::BodyConstraints::None);
    runSeconds(0.5);
    EXPECT_LT(rock.object().position().y, heldAt - 0.5f) << "released, it falls on";
    // After its release the rock still overlaps the zone for several physics steps, and the
    // message must not be repeated in each of them.
    int releases = 0;
    for (const engine::LogLine& l : log.lines())
        releases += l.text == "The stopper 'StopGiantRock' lets the rock 'GiantRock' go";
    EXPECT_EQ(releases, 1) << "told once, not at every step it stays in the zone";
}

// --- Puzzle spots ------------------------------------------------------------------------------------

class SpotTest : public SwitchTest {
protected:
    // Builds a dark, unsolved spot. Its light starts at radius 1.8 and intensity 1, the values the
    // glow tests count from. Run a frame before calling Detected so that the component has
    // started.
    game::AlignedDetector& makeSpot(int id, engine::Vec3 at = {0, 0, 0}) {
        engine::Object& o = make("Spot");
        o.setTag("ObjectiveSpot");
        o.setPosition(at);
        auto& box = o.add<engine::BoxCollider>();
        box.setSize({1, 0.5f});
        box.setTrigger(true);
        o.add<engine::SoundSource>();
        // The glow has to stay the first child, because light() and the light zone test reach it
        // through child(0).
        engine::Object& glow = make("Glow", &o);
        auto& light = glow.add<engine::Light>();
        light.innerRadius = 1.8f;
        light.intensity = 1;
        light.setEnabled(false);
        auto& zone = glow.add<engine::PolygonCollider>();
        zone.setTrigger(true);
        zone.setEnabled(false);
        auto& spot = o.add<game::AlignedDetector>();
        spot.LeverID = id;
        spot.start = std::make_shared<engine::Clip>(engine::Clip{"spotOn", 1});
        spot.stop = std::make_shared<engine::Clip>(engine::Clip{"spotOff", 1});
        spot.polygonColliderLight = &zone;
        return spot;
    }
    static engine::Light& light(game::AlignedDetector& s) { return *s.object().child(0)->get<engine::Light>(); }
    static std::string playing(game::AlignedDetector& s) {
        auto* src = s.get<engine::SoundSource>();
        // The clip is checked before its name is read, so a source without a clip gives no name
        // and does not crash the test.
        return src->isPlaying() && src->clip ? src->clip->name : "";
    }
};

TEST_F(SpotTest, SolvingLightsTheSpotSwitchesItsTargetsAndSoundsOnce) {
    controller();
    game::Hatch& hatch = makeHatch(4);
    game::AlignedDetector& spot = makeSpot(4);
    spot.hatch = true;
    runFrames(1);
    spot.Detected();
    EXPECT_TRUE(spot.detected);
    EXPECT_TRUE(light(spot).enabled());
    EXPECT_FALSE(hatch.blockMoving);
    EXPECT_EQ(playing(spot), "spotOn");
    // A hatch toggles, so if this second call switched it again, blockMoving would be back at
    // true.
    spot.Detected();
    EXPECT_FALSE(hatch.blockMoving) << "solving a solved spot changes nothing";
}

TEST_F(SpotTest, TheLightGlowsUpThenPulsesBetweenItsBounds) {
    game::AlignedDetector& spot = makeSpot(0);
    runFrames(1);
    spot.Detected();
    // Growing one unit a second, the radius goes from 1.8 to about 3.8. The intensity has risen
    // from 1 to 2 by then and stays there.
    runSeconds(2.05);
    EXPECT_NEAR(light(spot).innerRadius, 1.8f + 2.0f, 0.15f) << "one radius unit a second";
    EXPECT_NEAR(light(spot).intensity, 2.0f, 0.11f) << "brightens to 2 and stops";
    // Now 4.15 s have passed, just over the 4 s needed from 1.8 to 5.8. The short way it has
    // already shrunk fits the tolerance.
    runSeconds(2.1);
    EXPECT_NEAR(light(spot).innerRadius, 5.8f, 0.11f);
    // Down to 1.8 at half a unit a second, then up again.
    double lowest = 10;
    double highestAfterLow = 0;
    // These are 15 seconds in steps of 0.1. The way down takes 4 / 0.5 = 8 of them, which leaves
    // about 7 for the climb back to the top.
    for (int i = 0; i < 150; ++i) {
        runSeconds(0.1);
        const double r = light(spot).innerRadius;
        if (r < lowest) lowest = r;
        // Radii count only once the bottom has been reached. Otherwise the first samples, still
        // close to 5.8, would pass for the second peak.
        if (lowest < 1.85 && r > highestAfterLow) highestAfterLow = r;
    }
    EXPECT_NEAR(lowest, 1.8, 0.11);
    EXPECT_NEAR(highestAfterLow, 5.8, 0.11);
}

TEST_F(SpotTest, UnsolvingFadesTheLightOutAndASecondSolveSwitchesAgain) {
    controller();
    game::Hatch& hatch = makeHatch(4);
    game::AlignedDetector& spot = makeSpot(4);
    spot.hatch = true;
    runFrames(1);
    spot.Detected();
    runSeconds(1);
    spot.Undetected();
    EXPECT_FALSE(spot.detected);
    EXPECT_EQ(playing(spot), "spotOff");
    EXPECT_FALSE(hatch.blockMoving) << "targets stay as they are";
    // Long enough for the fade to end; the light is disabled at its end and not at the call to
    // Undetected.
    runSeconds(4);
    EXPECT_FALSE(light(spot).enabled());

    // Undetected did not touch the hatch, so the two solves act on it like two pulls of a lever:
    // free, then blocked again.
    spot.Detected();
    EXPECT_TRUE(hatch.blockMoving) << "solved again, the hatch toggles back";
    EXPECT_TRUE(light(spot).enabled());
}

TEST_F(SpotTest, ASolveDuringTheFadeOutKeepsTheSpotLit) {
    game::AlignedDetector& spot = makeSpot(0);
    runFrames(1);
    spot.Detected();
    runSeconds(1);
    spot.Undetected();
    // The fade has begun but the light is not out yet, so the new solve has to stop a fade that is
    // still running.
    runSeconds(0.35);
    spot.Detected();
    // Six seconds is more than the four after which the test above finds the light off, so a fade
    // left running would have ended by now. The radius must also be back in its pulse, whose
    // lowest point is 1.8.
    runSeconds(6);
    EXPECT_TRUE(light(spot).enabled());
    EXPECT_GT(light(spot).innerRadius, 1.7f);
}

TEST_F(SpotTest, ALightZoneSpotMakesItsLightCountForTheNight) {
    game::AlignedDetector& spot = makeSpot(0);
    spot.lDetector = true;
    runFrames(1);
    spot.Detected();
    // makeSpot gives the glow no LightDetector and leaves the polygon zone disabled, so both
    // results come from the spot itself.
    EXPECT_NE(spot.object().child(0)->get<game::LightDetector>(), nullptr);
    EXPECT_TRUE(spot.polygonColliderLight->enabled());
}

TEST_F(SpotTest, ASpotWithACutSceneNeverSwitchesItsSlidingDoor) {
    struct Case {
        const char* cutScene;
        bool opens;
    };
    // Both cases have the same id and kind flag. The name of a cut scene alone decides that the
    // door stays shut.
    const std::vector<Case> cases = {{"", true}, {"SpotCam", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cutScene);
        world().destroyAll();
        runFrames(1);
        makeWith<game::LeversNTrapsController>("Board");
        game::AutomaticDoor& door = makeSlidingDoor(6);
        game::AlignedDetector& spot = makeSpot(6);
        spot.automaticDoor = true;
        spot.targetCutScene = c.cutScene;
        runFrames(1);
        spot.Detected();
        EXPECT_EQ(door.isOpened, c.opens);
    }
}

TEST_F(SpotTest, APushedObjectOverTheSpotSolvesItAndIsLetGo) {
    controller();
    game::Hatch& hatch = makeHatch(4);
    game::AlignedDetector& spot = makeSpot(4, {3, 0, 0});
    spot.hatch = true;
    auto makeCrate = [this](const char* name, float x) -> engine::Object& {
        engine::Object& crate = make(name);
        crate.setPosition({x, 1, 0});
        // Without gravity the crates hover at y 1, one above the spot at x 3 and the other at x 6
        // with nothing beneath it.
        crate.add<engine::Body>().setGravityScale(0);
        crate.add<engine::BoxCollider>().setSize({1, 1});
        crate.add<engine::Weld>();
        crate.add<game::DetectGameObjectAlignment>();
        return crate;
    };
    engine::Object& onSpot = makeCrate("OnSpot", 3);
    engine::Object& aside = makeCrate("Aside", 6);
    // startChecking stands for the hero moving the crate. Each crate lacks one condition at first:
    // this one has no spot below it, and the other is not being moved.
    aside.get<game::DetectGameObjectAlignment>()->startChecking = true;
    runFrames(3);
    EXPECT_FALSE(spot.detected) << "not while the hero is not moving the crate above it";
    EXPECT_TRUE(aside.get<engine::Weld>()->enabled()) << "a crate with nothing below is kept";

    onSpot.get<game::DetectGameObjectAlignment>()->startChecking = true;
    runFrames(3);
    EXPECT_TRUE(spot.detected);
    // Solving also switches off the crate's weld, so the object is released as soon as it has done
    // its work.
    EXPECT_FALSE(onSpot.get<engine::Weld>()->enabled());
    EXPECT_FALSE(hatch.blockMoving) << "toggled once although the ray hits every frame";

    onSpot.get<game::DetectGameObjectAlignment>()->startChecking = false;
    // This component only ever solves a spot. Taking the crate away does not undo it, unlike the
    // Undetector in the next test.
    onSpot.setPosition({10, 1, 0});
    runFrames(3);
    EXPECT_TRUE(spot.detected) << "the spot stays solved whatever happens to the object";
}

TEST_F(SpotTest, AnObjectPassingOverASpotTwiceTogglesItsHatchTwice) {
    controller();
    game::Hatch& hatch = makeHatch(4);
    game::AlignedDetector& spot = makeSpot(4);
    spot.hatch = true;
    engine::Object& mover = make("Mover");
    mover.setPosition({-3, 0, 0});
    auto& body = mover.add<engine::Body>();
    // A kinematic body keeps the velocity it is given, so each leg of one second covers exactly 3
    // units.
    body.setType(engine::BodyType::Kinematic);
    auto& box = mover.add<engine::BoxCollider>();
    box.setSize({0.5f, 0.5f});
    box.setTrigger(true);
    mover.add<game::Undetector>();
    runFrames(1);

    std::vector<bool> blockedAfter;
    // The first leg ends at x 0 on the spot, the second back at -3 clear of it, the third on the
    // spot again. So the spot is solved after each leg to the right and unsolved after the one to
    // the left.
    const std::vector<float> legs = {3, -3, 3};
    for (float speed : legs) {
        body.setVelocity({speed, 0});
        runSeconds(1);
        blockedAfter.push_back(hatch.blockMoving);
        EXPECT_EQ(spot.detected, speed > 0);
    }
    // Entering frees the hatch, leaving does not touch it, and entering again blocks it: false,
    // false, true.
    EXPECT_EQ(blockedAfter, (std::vector<bool>{false, false, true}));
    body.setVelocity({-3, 0});
    runSeconds(6);
    EXPECT_FALSE(spot.detected);
    EXPECT_FALSE(light(spot).enabled()) << "the light fades out on leaving";
}

// --- The door shut behind the hero -------------------------------------------------------------------

class ShutThatDoorTest : public SwitchTest {};

TEST_F(ShutThatDoorTest, TheZoneShutsItsDoorOnlyWhenItIsOpen) {
    struct Case {
        bool open;
        bool openAfter;
    };
    const std::vector<Case> cases = {{false, false}, {true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open ? "open door" : "closed door");
        world().destroyAll();
        runFrames(1);
        makeWith<game::LeversNTrapsController>("Board");
        // The door stands at x 20, far from the hero's path. The zone finds it through the id 8
        // and not by its position.
        game::AutomaticDoor& door = makeSlidingDoor(8, {20, 0, 0});
        engine::Object& zone = make("ShutThatDoor");
        auto& box = zone.add<engine::BoxCollider>();
        box.setSize({1, 3});
        box.setTrigger(true);
        zone.add<game::ShutThatDoor>().doorID = 8;
        engine::Object& hero = make("Hero");
        hero.setTag("PlayerOne");
        hero.setPosition({-3, 0, 0});
        hero.add<engine::Body>().setGravityScale(0);
        hero.add<engine::BoxCollider>().setSize({0.5f, 1});
        runFrames(1);
        // Opened only after the frame in which the switchboard and the door have started.
        if (c.open) door.OpenTheDoor();
        // From x -3 at speed 6 he reaches 3 in one second and so crosses the zone, which is 1 wide
        // around 0.
        hero.get<engine::Body>()->setVelocity({6, 0});
        runSeconds(1);
        EXPECT_EQ(door.isOpened, c.openAfter);
        // isOpened ends up false in both cases and cannot tell a shut door from an untouched one.
        // moveUp does: it is set only for the door that was moved.
        EXPECT_EQ(door.moveUp, c.open) << "a closed door is left alone";
    }
}

} // namespace
