// The hero controller's frame and input: binding to scenes and bodies, the single instance, switching
// input on and off, the handler table and the stick's dead zone and acceleration.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/action_map.hpp"
#include "engine/input/input_action.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/player_one_input_action.hpp"
#include "tests/game/kit/hero_kit.hpp"

namespace game {
namespace {

using engine::ActionPhase;
using G = GlobalVarsInGame;
using herokit::HeroWorld;
using herokit::SceneSpec;

// Counts the calls it hears on one action phase, standing in for another part's handler.
class CallCounter : public engine::Component {
public:
    // Shows whether the gate let a press through: the pause test expects 1 when the menu action
    // still speaks and 0 when it is silent too.
    int calls = 0;
    // Matches the signature that subscribe takes for a member handler; the event itself is ignored
    // because just the number of calls matters.
    void hear(const engine::ActionEvent&) { ++calls; }
};

// One frame is run between the load and the checks because the binding happens in the controller's
// step and not in the load.
TEST(PlayersControllerCore, FirstStepBindsTheBodyAndItsChildLayout) {
    HeroWorld w;
    w.load("Map01");
    w.frames(1);
    PlayersController& pc = w.pc();
    engine::Object& hero = w.hero();
    EXPECT_EQ(pc.playerOne.get(), &hero);
    EXPECT_EQ(pc.rB.get(), hero.get<engine::Body>());
    EXPECT_EQ(pc.animator.get(), hero.get<engine::StateAnimator>());
    EXPECT_EQ(pc.cc.get(), hero.get<engine::CapsuleCollider>());
    EXPECT_EQ(pc.hj.get(), hero.get<engine::Hinge>());
    EXPECT_FLOAT_EQ(pc.ccXOriginalSize, 0.6f);
    EXPECT_EQ(pc.groundCheck->name(), "GroundCheck");
    EXPECT_EQ(pc.attackPoint->name(), "AttackPoint");
    EXPECT_EQ(pc.waterHeadCheck->name(), "WaterHeadCheck");
    // The stick and the shake emitter are looked up on the controller's own object, unlike the
    // body parts above, which come from the hero. Replacing the hero must therefore leave these
    // two alone.
    EXPECT_EQ(pc.fJoystick.get(), pc.object().get<FloatingJoyStick>());
    EXPECT_EQ(pc.ImpulseSource.get(), pc.object().get<engine::ShakeEmitter>());
    EXPECT_EQ(PlayersController::inst.get(), &pc);
    EXPECT_TRUE(w.app().platform().screenNeverSleeps);
}

TEST(PlayersControllerCore, ANewBodyIsBoundOnTheFirstStepAfterTheOldOneIsGone) {
    HeroWorld w;
    w.load("Map01");
    w.settle();
    // The bound object is taken away under the controller, and the frame that follows must cope
    // with having no hero. The reference then reads as empty, which is what lets the next hero be
    // bound.
    w.world().destroy(&w.hero());
    w.frames(1);
    EXPECT_FALSE(w.pc().playerOne);

    engine::Object& fresh = HeroWorld::buildHero(w.world(), {3, 0.6f}, false);
    // Set before the frame that binds the new body, so startingGravity can read 2 only if it is
    // taken again from this body instead of being kept from the old one.
    fresh.get<engine::Body>()->setGravityScale(2);
    w.frames(1);
    PlayersController& pc = w.pc();
    EXPECT_EQ(pc.playerOne.get(), &fresh);
    EXPECT_EQ(pc.rB.get(), fresh.get<engine::Body>());
    EXPECT_FLOAT_EQ(pc.startingGravity, 2);
    // The check point has to belong to the new hero's own child tree. A pointer kept from the
    // destroyed hero would have the right name but not this identity.
    EXPECT_EQ(pc.groundCheck.get(), fresh.child(0)->child(2));
}

TEST(PlayersControllerCore, RestoreAnimsClearsEveryBool) {
    HeroWorld w;
    w.load("Map01");
    w.frames(1);
    for (const char* name : {"walking", "duck", "die", "swimming", "climbing"})
        w.animator().setBoolParam(name, true);
    w.animator().setTriggerParam("hit");
    w.pc().RestoreAnims();
    // Walks over the whole parameter list of the animator instead of the five names set above, so
    // a bool added to the animator later is covered as well. The trigger was set too, and must not
    // read as true here.
    for (const engine::AnimParameter& p : w.animator().parameters())
        EXPECT_FALSE(w.animator().getBoolParam(p.name)) << p.name;
}

TEST(PlayersControllerCore, AirbornePosesWeighTheSecondLayer) {
    HeroWorld w;
    w.load("Map01");
    w.settle();
    EXPECT_FLOAT_EQ(w.animator().layerMix(1), 0);
    // The speed is given to the body directly and no jump is pressed, so the layer weight has to
    // follow from being airborne and not from the jump input.
    w.body().setVelocity({0, 6});
    w.frames(5);
    EXPECT_FLOAT_EQ(w.animator().layerMix(1), 1);
}

TEST(PlayersControllerCore, ASecondControllerInALaterSceneRemovesItself) {
    SceneSpec second;
    // A speed of 9 marks the second controller. The surviving one has 3, so the walking speed at
    // the end tells whose tuning is in force.
    second.tuning.walkSpeed = 9;
    HeroWorld w({{"Map01", SceneSpec{}}, {"Map02", second}});
    w.load("Map01");
    w.frames(2);
    w.load("Map02");
    // Taken before the frames run, while the second controller still exists. A reference is needed
    // instead of a pointer because the object is expected to be destroyed two frames later.
    engine::Ref<PlayersController> duplicate = w.built.controller;
    w.frames(2);

    EXPECT_FALSE(duplicate);
    EXPECT_EQ(w.world().countAll<PlayersController>(), 1);
    EXPECT_EQ(PlayersController::inst.get(), w.first.get());
    EXPECT_FLOAT_EQ(w.pc().walkSpeed, 3);

    // The first controller drives the new scene's hero with its own tuning.
    w.press("d");
    w.seconds(0.5);
    EXPECT_EQ(w.pc().playerOne.get(), &w.hero());
    EXPECT_FLOAT_EQ(w.vel().x, 3);
}

TEST(PlayersControllerCore, ASceneLoadSwitchesInputOnAndRebindsTheHolder) {
    // The next scene's holder carries another material.
    SceneSpec second;
    auto other = engine::PhysicsMaterial::make(0.5f, 0, "other");
    second.holderFullFriction = other;
    HeroWorld w({{"Map01", SceneSpec{}}, {"Map02", second}});
    w.load("Map01");
    w.settle();
    PlayersController& pc = w.pc();
    engine::Ref<PlayersControllerSerializeFields> oldHolder = w.built.holder;
    pc.DisableInGameInput();
    // Death is recorded twice, on the controller and in the global state, and the scene load has
    // to clear both. Setting just one here would let a load that forgets the other pass.
    pc.isDead = true;
    G::playerIsDead = true;
    EXPECT_FALSE(pc.playerInputEnabled);
    EXPECT_FALSE(pc.playerInput->inputActive());
    // The key is pressed while input is off and is not released before the end of the test. It
    // first proves that the gate holds, then serves as the held key that moves the next scene's
    // hero.
    w.press("d");
    w.frames(10);
    EXPECT_FLOAT_EQ(w.vel().x, 0);

    EXPECT_EQ(pc.fullFriction, w.fullFriction);
    w.load("Map02");
    ASSERT_NE(w.built.holder.get(), oldHolder.get());

    // The test asks for no frames between the load and these checks: input, death flags and
    // materials are restored by the load, while the new body is bound by a later step.
    EXPECT_TRUE(pc.playerInputEnabled);
    EXPECT_TRUE(pc.playerInput->inputActive());
    EXPECT_FALSE(pc.isDead);
    EXPECT_FALSE(G::playerIsDead);
    EXPECT_EQ(pc.scene.name, "Map02");
    EXPECT_EQ(pc.fullFriction, other);
    // Only the full friction material was replaced in the second scene's holder, so the other one
    // must still be the shared default.
    EXPECT_EQ(pc.noFriction, w.noFriction);
    EXPECT_FLOAT_EQ(pc.originalCheckRadius, pc.groundCheckRadius);

    // The key is still held: the new body walks once bound.
    w.frames(20);
    EXPECT_EQ(pc.playerOne.get(), &w.hero());
    EXPECT_FLOAT_EQ(w.vel().x, 3);
}

TEST(PlayersControllerCore, NoHeroLogicInMainMenuAndIntro) {
    // A fresh world is built for each name, with a hero set up as in a level, so the scene's name
    // is what keeps the controller from binding and moving him.
    for (const char* scene : {"MainMenu", "Intro"}) {
        HeroWorld w({{scene, SceneSpec{}}});
        w.load(scene);
        w.press("d");
        w.frames(20);
        EXPECT_FALSE(w.pc().playerOne) << scene;
        EXPECT_FLOAT_EQ(w.vel().x, 0) << scene;
    }
}

// --- Input ---

struct TiltCase {
    float value; // the "Movements" value after the configuration's stick dead zone
    bool running;
    // The xInput the controller should hold after its own dead zone and acceleration, with the
    // sign of the tilt kept.
    float expected;
};

TEST(PlayersControllerInput, DeadZoneAndAccelerationAtAFiftyHertzStep) {
    // A value of 0.2 gives 0 both walking and running, so it lies inside the controller's own dead
    // zone. Half a tilt gives 0.6 when walking but the full 1 when running, and 0.9 already counts
    // as full when walking.
    const std::vector<TiltCase> cases = {
        {0.2f, false, 0}, {0.5f, false, 0.6f}, {1, false, 1}, {-0.5f, false, -0.6f}, {0.9f, false, 1},
        {0.2f, true, 0},  {0.5f, true, 1},     {1, true, 1},  {-0.5f, true, -1},
    };
    for (const TiltCase& c : cases) {
        HeroWorld w;
        w.load("Map01");
        w.settle();
        // The shipped stick dead zone maps |t| in [0.3, 0.925] onto [0, 1].
        const float tilt = 0.3f + std::fabs(c.value) * 0.625f;
        // For a value of 0.5 the tilt is 0.3 + 0.5 × 0.625 = 0.6125, which the action turns back
        // into (0.6125 - 0.3) / 0.625 = 0.5. The tilt was computed from the magnitude, so the sign
        // is put back here.
        w.stick({c.value < 0 ? -tilt : tilt, 0});
        if (c.running) w.press("leftShift");
        w.frames(2);
        // Checks the action's value first, so a changed stick configuration stops the test here
        // instead of looking like a wrong acceleration in the controller.
        ASSERT_NEAR(w.action("Movements").readVec2().x, c.value, 1e-5f);
        EXPECT_NEAR(w.pc().xInput, c.expected, 1e-5f) << c.value << (c.running ? " running" : " walking");
        EXPECT_EQ(w.pc().isrunning, c.running);
    }
}

TEST(PlayersControllerInput, StickSetsTheFacingByTheScaleSign) {
    HeroWorld w;
    w.load("Map01");
    w.settle();
    w.press("a");
    w.frames(2);
    EXPECT_FALSE(w.pc().facingRight);
    // The sign runs against intuition: facing left is a scale of +1 and facing right is -1. Code
    // that reads the facing from the scale must keep this.
    EXPECT_FLOAT_EQ(w.hero().localScale().x, 1);
    w.release("a");
    w.press("d");
    w.frames(2);
    EXPECT_TRUE(w.pc().facingRight);
    EXPECT_FLOAT_EQ(w.hero().localScale().x, -1);

    // Hanging on a ledge keeps the facing whatever the stick says.
    w.pc().isGrabbing = true;
    w.release("d");
    w.press("a");
    w.frames(2);
    // The same key held for the same two frames turned him left at the start of the test, so the
    // grabbing flag alone makes the difference.
    EXPECT_TRUE(w.pc().facingRight);
}

struct HandlerCount {
    const char* action;
    ActionPhase phase;
    int expected;
};

TEST(PlayersControllerInput, HandlersAttachedAgainEveryStepAreHeldOnce) {
    HeroWorld w;
    w.load("Map01");
    w.settle();
    // Adds two more rounds of attaching to those already made by the settling frames. The counts
    // below hold only if subscribing the same handler again does not add it a second time.
    w.pc().Actions();
    w.pc().Actions();
    // The count is per action and phase. "Hit" on Canceled expects 2 because two different
    // handlers listen there, not because one was added twice, and the Performed row of "Jump"
    // checks that nothing listens there.
    const std::vector<HandlerCount> table = {
        {"Jump", ActionPhase::Started, 1},           {"Jump", ActionPhase::Canceled, 1},
        {"Jump", ActionPhase::Performed, 0},         {"Run", ActionPhase::Started, 1},
        {"Run", ActionPhase::Canceled, 1},           {"Hit", ActionPhase::Started, 1},
        {"Hit", ActionPhase::Canceled, 2},           {"Shield", ActionPhase::Started, 1},
        {"Shield", ActionPhase::Canceled, 1},        {"MenuItems", ActionPhase::Started, 1},
        {"NextWeapon", ActionPhase::Started, 1},     {"NextWeapon", ActionPhase::Canceled, 1},
        {"SwordShortCut", ActionPhase::Canceled, 1}, {"RightStick", ActionPhase::Performed, 1},
        {"RightStick", ActionPhase::Canceled, 1},
    };
    for (const HandlerCount& h : table)
        EXPECT_EQ(w.action(h.action).handlers(h.phase).size(), h.expected)
            << h.action << " " << engine::phaseName(h.phase);

    // One press, one jump: a single impulse from zero vertical speed.
    w.press("space");
    w.frames(1);
    // The tolerance leaves room for a step's pull of gravity but not for a second impulse of 7,
    // which a handler held twice would risk.
    EXPECT_NEAR(w.vel().y, 7, 0.25f);
    EXPECT_EQ(w.pc().jumpBufferCounter, 0);
}

TEST(PlayersControllerInput, SwimmingDetachesAttackItemMenuAndWeaponChanges) {
    HeroWorld w;
    w.load("Map01");
    w.settle();
    struct Row {
        const char* action;
        ActionPhase phase;
        int dry;
        int swimming;
    };
    // The first five rows must drop to none in water; the last three are controls that must not
    // change. "Hit" loses its press but keeps both release handlers, so letting go of the button
    // is still heard while swimming.
    const std::vector<Row> rows = {
        {"Hit", ActionPhase::Started, 1, 0},           {"MenuItems", ActionPhase::Started, 1, 0},
        {"NextWeapon", ActionPhase::Canceled, 1, 0},   {"PreviousWeapon", ActionPhase::Started, 1, 0},
        {"SwordShortCut", ActionPhase::Started, 1, 0}, {"Hit", ActionPhase::Canceled, 2, 2},
        {"Jump", ActionPhase::Started, 1, 1},          {"Shield", ActionPhase::Started, 1, 1},
    };
    auto check = [&](bool swimming) {
        for (const Row& r : rows)
            EXPECT_EQ(w.action(r.action).handlers(r.phase).size(), swimming ? r.swimming : r.dry)
                << r.action << " " << engine::phaseName(r.phase) << (swimming ? " swimming" : " dry");
    };
    // Checked dry, swimming and dry again: the third round proves that the handlers come back
    // after leaving the water, and come back once.
    check(false);
    w.pc().isSwimming = true;
    w.frames(1);
    check(true);
    w.pc().isSwimming = false;
    w.frames(1);
    check(false);
}

TEST(PlayersControllerInput, InMenusNothingIsAttachedAnew) {
    HeroWorld w;
    w.load("Map01");
    // Set after the load but before the first step, so no handler has been attached yet. The test
    // says nothing about handlers that were attached before a menu opened.
    G::inMenus = true;
    w.frames(3);
    EXPECT_EQ(w.action("Jump").handlers(ActionPhase::Started).size(), 0);
    G::inMenus = false;
    w.frames(1);
    EXPECT_EQ(w.action("Jump").handlers(ActionPhase::Started).size(), 1);
}

TEST(PlayersControllerInput, MenusOnlyGateSilencesPlayButNotThePause) {
    struct Row {
        bool speaking;
        int pauseCalls;
    };
    for (const Row& r : std::vector<Row>{{false, 1}, {true, 0}}) {
        HeroWorld w;
        w.load("Map01");
        w.settle();
        auto& counter = w.world().createObject("PauseListener").add<CallCounter>();
        w.action("MenuSettings").subscribe(ActionPhase::Started, counter, &CallCounter::hear);
        G::isSpeaking = r.speaking;
        // The resting height is the reference for "did not jump". Reading it before the gate
        // closes keeps the check independent of the ground's height.
        const float restY = w.pos().y;
        w.pc().DisableInGameInputButMenus();

        w.press("space");
        w.press("d");
        w.press("escape");
        w.frames(10);
        EXPECT_NEAR(w.pos().y, restY, 1e-3f) << "speaking " << r.speaking;
        EXPECT_FLOAT_EQ(w.vel().x, 0);
        EXPECT_EQ(counter.calls, r.pauseCalls) << "speaking " << r.speaking;

        // Back on: the stick walks again and the next press jumps.
        w.release("space");
        // Space has to go up before input returns, and a frame must see it, or the later press
        // would not be a new one. "d" stays down on purpose: walking must resume from a key that
        // was held all along.
        w.release("escape");
        w.frames(1);
        w.pc().EnableInGameInputAfterMenus();
        w.frames(3);
        EXPECT_FLOAT_EQ(w.vel().x, 3);
        w.press("space");
        w.frames(1);
        EXPECT_GT(w.vel().y, 5);
    }
}

TEST(PlayersControllerInput, DisabledControllerDetachesItsHandlers) {
    HeroWorld w;
    w.load("Map01");
    w.frames(2);
    // Makes sure there is something to detach; without it the zero counts below would also pass
    // for a controller that never attached anything.
    ASSERT_EQ(w.action("Jump").handlers(ActionPhase::Started).size(), 1);
    // No frame is run after this, so detaching has to happen in the switch-off itself and not in a
    // later step.
    w.pc().setEnabled(false);
    for (const char* a : {"Jump", "Run", "Hit", "Shield", "MenuItems", "NextWeapon", "RightStick"})
        for (ActionPhase p : {ActionPhase::Started, ActionPhase::Performed, ActionPhase::Canceled})
            EXPECT_EQ(w.action(a).handlers(p).size(), 0) << a;
}

TEST(PlayersControllerInput, BrowserLayoutRunsOnCapsLockHeld) {
    HeroWorld w;
    // Set before the load so that the controller finds the flag when it picks its action map.
    G::webGLControls = true;
    w.load("Map01");
    w.settle();
    EXPECT_EQ(w.pc().playerInput->currentMap()->name(), "PlayerActionMapTouchWebGL");
    w.press("d");
    w.press("leftShift");
    w.frames(5);
    // Left shift makes the hero run in the default layout but must do nothing here. It stays held,
    // so the later change to running comes from caps lock, with the speed going to 6 instead of
    // the walking 3.
    EXPECT_FALSE(w.pc().isrunning);
    w.press("capsLock");
    w.frames(5);
    EXPECT_TRUE(w.pc().isrunning);
    EXPECT_FLOAT_EQ(w.vel().x, 6);
}

} // namespace
} // namespace game
