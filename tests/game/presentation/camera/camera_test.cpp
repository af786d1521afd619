// The follow camera's framing, the look-down and look-up eases, the trolley framing, the confiner, cut
// scenes through the state-driven camera and the shake service, on a camera rig read from a scene file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/camera/camera_fence.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/camera/framing.hpp"
#include "engine/camera/shake_emitter.hpp"
#include "engine/camera/state_camera.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/presentation/camera/camera_script.hpp"
#include "game/presentation/camera/change_camera_on_trolley.hpp"
#include "game/presentation/camera/prevent_look_down.hpp"
#include "game/presentation/camera/shake_camera_manager.hpp"
#include "game/presentation/camera/state_driven_camera_controller.hpp"
#include "game/presentation/camera/trigger_cut_scene.hpp"
#include "game/presentation/camera/v_camera_script.hpp"
#include "tests/game/kit/game_kit.hpp"
#include "tests/game/kit/hero_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The rig of a map: a main camera, the state-driven camera with the follow camera as its first state and
// one cut-scene camera, the confining outline, the shake service and a cut-scene zone. The follow
// camera's framing starts at 0.6 (the low framing).
constexpr const char* rigJson = R"({
  "name": "Rig",
  "children": [
    { "name": "Main Camera", "components": [
        { "type": "Camera", "fields": { "main": true, "orthographicSize": 5 } },
        { "type": "ShakeReceiver" } ] },
    { "name": "StateDrivenCamera", "components": [
        { "type": "StateCamera", "fields": {
            "states": ["Normal", "ShowCutSceneCam2"],
            "cameras": [ { "ref": "Rig/StateDrivenCamera/FollowCamera", "component": "FollowCamera" },
                         { "ref": "Rig/StateDrivenCamera/CutSceneCam", "component": "FollowCamera" } ],
            "defaultBlend": 1 } },
        { "type": "StateDrivenCameraController" } ],
      "children": [
        { "name": "FollowCamera", "components": [
            { "type": "FollowCamera" },
            { "type": "Framing", "fields": { "screenPosY": 0.6, "lookAheadSeconds": 1 } },
            { "type": "CameraScript", "fields": {
                "defaultY_onMiddleMap": 0.4, "defaultY_onTopMap": 0.2, "transitionDuration": 0.5,
                "moveSpeed": 2 } },
            { "type": "VCameraScript" } ] },
        { "name": "CutSceneCam", "transform": { "position": [40, 10] },
          "components": [ { "type": "FollowCamera" } ] } ] },
    { "name": "Confiner", "layer": "Ignore Raycast", "components": [
        { "type": "PolygonCollider", "fields": { "isTrigger": true,
            "points": [[-10, -6], [60, -6], [60, 20], [-10, 20]] } } ] },
    { "name": "Shake", "components": [ { "type": "ShakeCameraManager", "fields": { "globalShakeForce": 2 } } ] },
    { "name": "CutSceneZone", "transform": { "position": [5, 1] }, "components": [
        { "type": "BoxCollider", "fields": { "isTrigger": true, "size": [1, 2] } },
        { "type": "TriggerCutScene", "fields": {
            "targetCutScene": "ShowCutSceneCam2", "showOnce": true, "blendTime": 0.5 } } ] },
    { "name": "NoLookDown", "transform": { "position": [-5, 1] }, "components": [
        { "type": "BoxCollider", "fields": { "isTrigger": true, "size": [2, 2] } },
        { "type": "PreventLookDown" } ] }
  ]
})";

// The static local parses the JSON on the first call and keeps the result, so later tests
// instantiate from the same template. A test that needs different values must change its own
// instance, as the cut-scene tests do with defaultBlend.
engine::TemplateRef rigTemplate() {
    static engine::TemplateRef t = gamekit::templateFrom(rigJson, "Test/CameraRig");
    return t;
}

// What a test reads of the rig.
struct Rig {
    // These are plain pointers into the world passed to in(). They own nothing and must not be
    // used once that world or the object behind them is gone.
    engine::Object* root = nullptr;
    game::CameraScript* script = nullptr;
    engine::FollowCamera* follow = nullptr;
    engine::StateCamera* states = nullptr;
    game::StateDrivenCameraController* cuts = nullptr;
    engine::Camera* main = nullptr;

    // The root goes in at the origin without rotation, so positions in the JSON are world
    // positions: the cut-scene camera really stands at (40, 10), which the blend test relies on.
    static Rig in(engine::World& w) {
        Rig r;
        r.root = engine::instantiate(w, rigTemplate(), engine::Vec3{}, engine::Quat::identity());
        r.script = w.findFirst<game::CameraScript>().get();
        // The rig holds two FollowCamera components, one of them on CutSceneCam, so a world-wide
        // search could return the wrong one. Going through the object that carries the
        // CameraScript picks the camera that follows the hero. Without a script, follow stays
        // null.
        r.follow = r.script ? r.script->get<engine::FollowCamera>() : nullptr;
        r.states = w.findFirst<engine::StateCamera>().get();
        r.cuts = w.findFirst<game::StateDrivenCameraController>().get();
        r.main = w.findFirst<engine::Camera>().get();
        return r;
    }
    // Reads the live framing on each call, so a test can sample the value between frames while an
    // ease is running.
    float screenY() const { return follow->framing().screenPosY; }
};

// --- Framing without the hero controller ------------------------------------------------------------

class FramingTest : public gamekit::GameTest {
protected:
    // The hero is a bare tagged object without a controller, so the framing changes when a test
    // calls the script itself. It is handed to the script before the single frame, after which the
    // tests expect the follow camera to have it as target.
    void SetUp() override {
        hero = &make("PlayerOneParent");
        hero->setTag("PlayerOne");
        rig = Rig::in(world());
        rig.script->playerOne = hero;
        runFrames(1);
    }
    engine::Object* hero = nullptr;
    Rig rig;
};

TEST_F(FramingTest, TheSceneFileSetsTheFramingValuesAndTheLowOneComesFromTheFraming) {
    // The rig's CameraScript fields give no low value. The 0.6 is the screenPosY of the Framing
    // component on the same object, while the next four values are read from the script's own
    // fields.
    EXPECT_FLOAT_EQ(rig.script->defaultY_onLowMap, 0.6f);
    EXPECT_FLOAT_EQ(rig.script->defaultY_onMiddleMap, 0.4f);
    EXPECT_FLOAT_EQ(rig.script->defaultY_onTopMap, 0.2f);
    EXPECT_FLOAT_EQ(rig.script->transitionDuration, 0.5f);
    EXPECT_FLOAT_EQ(rig.script->moveSpeed, 2.0f);
    EXPECT_TRUE(rig.script->canLookDown);
    EXPECT_EQ(rig.follow->target.get(), hero);
    EXPECT_EQ(rig.follow->aimTarget.get(), hero);
}

TEST_F(FramingTest, LookNormalPicksTheFramingByTheHeroesHeight) {
    struct Case {
        float y;
        float screenY;
        const char* band;
    };
    // The heights sit on both sides of each border, which belongs to the upper band: 3.49 is still
    // low and 3.5 is middle, 4.49 is still middle and 4.5 is top. The negative height shows that
    // the low band has no lower end at zero.
    const std::vector<Case> cases = {{3.49f, 0.6f, "low"},
                                     {3.5f, 0.4f, "middle"},
                                     {4.49f, 0.4f, "middle"},
                                     {4.5f, 0.2f, "top"},
                                     {-3.0f, 0.6f, "low"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band + std::string(" at ") + std::to_string(c.y));
        hero->setPosition({2, c.y, 0});
        rig.script->LookNormal();
        // Set at once, no ease.
        EXPECT_FLOAT_EQ(rig.screenY(), c.screenY);
    }
}

TEST_F(FramingTest, LookDownAndUpEaseOverTheTransitionAndEndExactlyOnTheirTarget) {
    hero->setPosition({0, 1, 0});
    rig.script->LookNormal();
    rig.script->LookDown();
    // The ease covers 0.6 in 0.5 s, on average 1.2 per second, so the tolerance of 0.04 below
    // allows for about a thirtieth of a second of frame stepping.
    runSeconds(0.25);
    // Halfway through a 0.5 s ease from 0.6 to 0.
    EXPECT_NEAR(rig.screenY(), 0.3f, 0.04f);
    // Together with the first quarter second this makes 0.55 s, just past the 0.5 s transition.
    // The ease must then have written its exact target and reported itself finished.
    runSeconds(0.3);
    EXPECT_FLOAT_EQ(rig.screenY(), 0.0f);
    EXPECT_FALSE(rig.script->easing());

    // This ease starts from the 0 that the look-down left behind, not from the band's framing, and
    // runs up to 1.
    rig.script->LookUp();
    runSeconds(0.6);
    EXPECT_FLOAT_EQ(rig.screenY(), 1.0f);
}

TEST_F(FramingTest, ARunningEaseKeepsWritingAfterLookNormal) {
    hero->setPosition({0, 1, 0});
    rig.script->LookDown();
    runSeconds(0.1);
    // LookNormal writes 0.6 at once but does not cancel the ease started 0.1 s earlier. The next
    // frame overwrites that value with the ease's own, and the framing still ends at 0. Code that
    // wants the normal framing to last has to call LookNormal again after the ease.
    rig.script->LookNormal();
    EXPECT_FLOAT_EQ(rig.screenY(), 0.6f);
    runFrames(1);
    EXPECT_LT(rig.screenY(), 0.6f) << "the ease goes on until its time is up";
    runSeconds(0.5);
    EXPECT_FLOAT_EQ(rig.screenY(), 0.0f);
}

TEST_F(FramingTest, DuringACutSceneTheFramingOperationsChangeNothing) {
    rig.script->freeCamera = true;
    // One height from each band: without the flag LookNormal would write 0.6, 0.4 and 0.2 in turn.
    // The 0.1 s run gives an ease started by LookDown or LookUp time to show, which matters at
    // height 1, where LookNormal's value would equal the expected one.
    for (float y : {1.0f, 4.0f, 5.0f}) {
        hero->setPosition({0, y, 0});
        rig.script->LookNormal();
        rig.script->LookDown();
        rig.script->LookUp();
        runSeconds(0.1);
        EXPECT_FLOAT_EQ(rig.screenY(), 0.6f) << y;
    }
}

TEST_F(FramingTest, InsideANoLookDownZoneOnlyLookingUpWorks) {
    auto* zone = world().findByName("NoLookDown")->get<game::PreventLookDown>();
    engine::Collider& heroCollider = hero->add<engine::BoxCollider>();
    // The trigger callbacks are called by hand, so the hero need not stand in the zone. The zone
    // writes the flag in two places, on the script and in the static game globals, and triggerEnd
    // has to raise both again.
    zone->triggerStay(heroCollider);
    EXPECT_FALSE(rig.script->canLookDown);
    EXPECT_FALSE(G::canLookDown);
    // The wait is longer than the 0.5 s transition, so an unchanged 0.6 means that no ease was
    // started at all. LookUp does not depend on the flag and reaches 1 in the same time.
    rig.script->LookDown();
    runSeconds(0.6);
    EXPECT_FLOAT_EQ(rig.screenY(), 0.6f);
    rig.script->LookUp();
    runSeconds(0.6);
    EXPECT_FLOAT_EQ(rig.screenY(), 1.0f);
    zone->triggerEnd(heroCollider);
    EXPECT_TRUE(rig.script->canLookDown);
    EXPECT_TRUE(G::canLookDown);
}

TEST_F(FramingTest, MoveTopGoesInAStraightLineAtItsSpeedAndEndsOnTheDestination) {
    engine::Object& top = make("Top");
    // The rig's JSON sets no top object, so the test supplies one before calling MoveTop.
    rig.script->top = &top;
    rig.script->MoveTop({4, 0, 0});
    // At the rig's moveSpeed of 2, the distance of 4 takes 2 s: x is near 2 after one second and
    // exactly 4 after 2.2 s, so the move stops on the destination instead of running past it.
    runSeconds(1.0);
    EXPECT_NEAR(top.position().x, 2.0f, 0.1f);
    runSeconds(1.2);
    EXPECT_FLOAT_EQ(top.position().x, 4.0f);
}

TEST_F(FramingTest, TheTrolleyFramingKeepsTheHeroNearTheLeftEdgeAndGoesBack) {
    auto& trolley = make("GameManager").add<game::ChangeCameraOnTrolley>();
    // Both calls take effect at once, since no frame runs between them and the checks. The
    // look-ahead of 1 that returns afterwards is the rig's own value.
    trolley.TrolleyCameraOn();
    EXPECT_FLOAT_EQ(rig.follow->framing().lookAheadSeconds, 0.291f);
    EXPECT_FLOAT_EQ(rig.follow->framing().screenPosX, 0.05f);
    trolley.TrolleyCameraOff();
    EXPECT_FLOAT_EQ(rig.follow->framing().lookAheadSeconds, 1.0f);
    EXPECT_FLOAT_EQ(rig.follow->framing().screenPosX, 0.5f);
}

TEST_F(FramingTest, TheConfinerOutlineBindsAsTheFollowCamerasFence) {
    // The rig lists no CameraFence on the follow camera, so the one found here was added at run
    // time from the Confiner's polygon. Its bounds equal the outline's points because the Confiner
    // stands at the origin.
    auto* fence = rig.follow->get<engine::CameraFence>();
    ASSERT_NE(fence, nullptr);
    ASSERT_TRUE(fence->hasShape());
    EXPECT_EQ(fence->bounds().min, (engine::Vec2{-10, -6}));
    EXPECT_EQ(fence->bounds().max, (engine::Vec2{60, 20}));
    // Far left of the outline, the view stops at its edge.
    hero->setPosition({-100, 1, 0});
    runFrames(2);
    // The check reads the main camera's view rather than the follow camera, because the visible
    // edge is what has to stay at -10 while the hero is at -100.
    const engine::Rect view = rig.main->viewRect();
    EXPECT_NEAR(view.min.x, -10.0f, 0.01f);
}

// A plain TEST with its own application, because the FramingTest fixture always places a rig that
// contains a Confiner. Here the script finds none, leaves its handle empty and adds no fence.
TEST(FramingWithoutConfiner, NoConfinerObjectLeavesTheCameraUnconfined) {
    gamekit::registerGameTypes();
    engine::Application app(gamekit::testSettings());
    engine::Object& cam = app.world().createObject("FollowCamera");
    cam.add<engine::FollowCamera>();
    auto& script = cam.add<game::VCameraScript>();
    app.frames(3);
    EXPECT_FALSE(script.confiner);
    EXPECT_EQ(cam.get<engine::CameraFence>(), nullptr);
}

TEST_F(FramingTest, WhileTheHeroIsDeadTheCameraWaitsForTheNewBody) {
    auto& controller = make("PlayersController").add<game::PlayersController>();
    rig.script->playersController = controller;
    controller.isDead = true;
    // From here on the fixture's hero pointer is stale and must not be used. The script's
    // playerOne is a handle that can be tested after the object is gone.
    world().destroy(hero);
    runFrames(2);
    engine::Object& newBody = make("PlayerOneParent(Clone)");
    // The new body carries the tag for two frames while isDead is still true, so the empty
    // playerOne below is due to the flag and not to a missing candidate. One frame after the flag
    // falls, both the script and the follow camera hold the new body.
    newBody.setTag("PlayerOne");
    runFrames(2);
    EXPECT_FALSE(rig.script->playerOne) << "no new body is taken while the hero lies dead";
    controller.isDead = false;
    runFrames(1);
    EXPECT_EQ(rig.script->playerOne.get(), &newBody);
    EXPECT_EQ(rig.follow->target.get(), &newBody);
}

// --- Shake ------------------------------------------------------------------------------------------

TEST_F(FramingTest, TheFirstShakeManagerServesAndEmitsTheCallersImpulseScaledByTheGlobalForce) {
    game::ShakeCameraManager* first = game::ShakeCameraManager::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->globalShakeForce, 2.0f);
    // A second manager does not displace the first while that one lives.
    auto& later = make("Shake2").add<game::ShakeCameraManager>();
    EXPECT_EQ(game::ShakeCameraManager::instance.get(), first);
    (void)later;

    auto& source = make("Rock").add<engine::ShakeEmitter>();
    source.defaultForce = {0, -1, 0};
    source.duration = 0.5f;
    auto& driver = app.module<engine::CameraDriver>();
    // The count is compared with its value before the calls, so the two calls must add exactly one
    // impulse: the null source is ignored. The global force of 2 turns (0, -1, 0) into (0, -2, 0),
    // while the duration stays at 0.5.
    const uint64_t before = driver.impulseCount();
    first->CameraShake(&source);
    first->CameraShake(nullptr);
    ASSERT_EQ(driver.impulseCount(), before + 1);
    EXPECT_EQ(driver.impulses().back().force, (engine::Vec3{0, -2, 0}));
    EXPECT_FLOAT_EQ(driver.impulses().back().duration, 0.5f);

    // The next scene's manager takes over from the destroyed one.
    world().destroy(&first->object());
    runFrames(1);
    // The instance is empty although the second manager still exists: a manager that found the
    // place taken does not move up later. The place goes to the next one created after it became
    // free.
    EXPECT_FALSE(game::ShakeCameraManager::instance);
    auto& next = make("NextScene").add<game::ShakeCameraManager>();
    EXPECT_EQ(game::ShakeCameraManager::instance.get(), &next);
}

// --- Cut scenes, with the real hero controller ----------------------------------------------------------

class CutSceneTest : public ::testing::Test {
protected:
    // The globals are static and outlive a test, so they are reset here and again in TearDown. The
    // hero controller gets the rig's camera script before the first frame, because it reframes
    // through that script at every step.
    void SetUp() override {
        G::resetToDefaults();
        w.load("Map01");
        rig = Rig::in(w.world());
        w.pc().cameraScript = rig.script;
        w.frames(1);
        w.settle();
    }
    void TearDown() override { G::resetToDefaults(); }
    // The Jump action stands in for the hero's controls as a whole.
    bool inputOn() { return w.action("Jump").enabled(); }
    // Blends show in the main camera's position, so the tests measure there and not on the state
    // cameras.
    engine::Vec2 view() { return rig.main->object().position().xy(); }

    herokit::HeroWorld w;
    Rig rig;
};

TEST_F(CutSceneTest, ACutSceneStartsBlendsReturnsAndGivesTheControlsBack) {
    ASSERT_TRUE(rig.cuts);
    // Shortens the rig's blend of 1 s, so that 0.25 s falls in the middle of the blend and 0.75 s
    // after its end.
    rig.states->defaultBlend = 0.5f;
    EXPECT_EQ(rig.follow->target.get(), &w.hero());
    const engine::Vec2 onHero = view();

    rig.cuts->ShowCutScene("ShowCutSceneCam2");
    // Start: the state is raised, the follow camera lets go, the hero's input is off.
    EXPECT_TRUE(rig.states->getBool("ShowCutSceneCam2"));
    EXPECT_TRUE(rig.script->freeCamera);
    EXPECT_FALSE(rig.follow->target);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(rig.cuts->cutSceneName, "ShowCutSceneCam2");

    // Blend: a quarter second in, the view is between the hero and the cut-scene camera.
    w.seconds(0.25);
    EXPECT_TRUE(rig.states->isBlending());
    // The margin of 5 at both ends tells a view in mid-blend from one that has barely left the
    // hero or has already arrived at x 40.
    EXPECT_GT(view().x, onHero.x + 5);
    EXPECT_LT(view().x, 40 - 5);
    w.seconds(0.5);
    EXPECT_NEAR(view().x, 40, 0.01f);
    EXPECT_NEAR(view().y, 10, 0.01f);

    // Return after 2 s: the state falls, the follow camera takes the hero again; input still off.
    w.seconds(1.35);
    // The waits so far add up to 2.1 s, just past the return at 2 s.
    EXPECT_FALSE(rig.states->getBool("ShowCutSceneCam2"));
    EXPECT_FALSE(rig.script->freeCamera);
    EXPECT_EQ(rig.follow->target.get(), &w.hero());
    EXPECT_FALSE(inputOn());

    // Controls back 4 s after the start.
    w.seconds(1.8);
    // At 3.9 s the controls are still off, and the next wait leads to 4.2 s, so the two checks
    // enclose the 4 s mark.
    EXPECT_FALSE(inputOn());
    w.seconds(0.3);
    EXPECT_TRUE(inputOn());
}

TEST_F(CutSceneTest, AZoneWithShowOnceFiresOnTheFirstEntryOnlyWithoutItOnEveryEntry) {
    auto* zone = w.world().findByName("CutSceneZone")->get<game::TriggerCutScene>();
    engine::Collider& heroCollider = *w.hero().get<engine::Collider>();
    struct Case {
        bool showOnce;
        std::vector<bool> fires;
    };
    for (const Case& c : std::vector<Case>{{true, {true, false, false}}, {false, {true, true, true}}}) {
        // Both cases share one zone, so alreadyShown has to be cleared as well, or the first case
        // would carry over into the second.
        zone->showOnce = c.showOnce;
        zone->alreadyShown = false;
        for (size_t i = 0; i < c.fires.size(); ++i) {
            SCOPED_TRACE(std::string(c.showOnce ? "once" : "always") + ", entry " + std::to_string(i + 1));
            // Set to 3 before each entry so that the zone's own blendTime of 0.5 can be
            // recognised: an entry that fires overwrites it, one that does not leaves the 3.
            rig.states->defaultBlend = 3;
            zone->triggerBegin(heroCollider);
            EXPECT_EQ(rig.states->getBool("ShowCutSceneCam2"), c.fires[i]);
            EXPECT_FLOAT_EQ(rig.states->defaultBlend, c.fires[i] ? 0.5f : 3.0f);
            // Long enough for the state to fall at 2 s and the controls to return at 4 s, so the
            // next entry does not run into a cut scene still in progress.
            w.seconds(4.2);
            EXPECT_FALSE(rig.states->getBool("ShowCutSceneCam2"));
        }
    }
}

TEST_F(CutSceneTest, TheBossRoomHoldsItsCameraWithoutTouchingInputOrTargets) {
    // Unlike ShowCutScene, this raises the state and frees the camera but leaves the target and
    // the input alone. The 5 s wait exceeds both cut-scene times, so the view lasts until
    // RestoreStatenCamBoss is called with the same state name.
    rig.cuts->StatenCamBoss("ShowCutSceneCam2");
    EXPECT_TRUE(rig.states->getBool("ShowCutSceneCam2"));
    EXPECT_TRUE(rig.script->freeCamera);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(rig.follow->target.get(), &w.hero());
    w.seconds(5);
    EXPECT_TRUE(rig.states->getBool("ShowCutSceneCam2")) << "no timer ends the boss view";
    rig.cuts->RestoreStatenCamBoss("ShowCutSceneCam2");
    EXPECT_FALSE(rig.states->getBool("ShowCutSceneCam2"));
    EXPECT_FALSE(rig.script->freeCamera);
}

TEST_F(CutSceneTest, TheHeroControllerReframesByHeightEveryStep) {
    // Standing low, the controller's per-step LookNormal puts the low framing back at once.
    rig.follow->framing().screenPosY = 0.9f;
    w.frames(2);
    EXPECT_FLOAT_EQ(rig.screenY(), 0.6f);
}

} // namespace
