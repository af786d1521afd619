// The hero's push and grab on a real hero body: the attack press with nothing in hand takes hold of the
// shipped big crate or a heavy object ahead, the walking speed while hauling a crate, and what lets go.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_source.hpp"
#include "engine/physics/weld.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/crates/crate.hpp"
#include "game/level/crates/push_n_grab.hpp"
#include "game/level/switches/detect_game_object_alignment.hpp"
#include "tests/game/kit/game_kit.hpp"
#include "tests/game/kit/hero_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// A grab lasts as long as this key is down, so tests press it through grab() and release it to let
// go.
constexpr const char* hitKey = "ctrl";

// A heavy object: pushed and pulled, never turned with, with its dragging sound.
constexpr const char* heavyTemplate = R"({
  "name": "Heavy", "tag": "Untagged", "layer": "Default",
  "components": [
    {"type": "Body", "fields": {"mass": 1, "constraints": "FreezeAll"}},
    {"type": "BoxCollider", "fields": {"size": [1, 1.2]}},
    {"type": "SpriteView", "fields": {"sortingLayer": "Default", "sortingOrder": 3}},
    {"type": "SoundSource"},
    {"type": "PushNGrab", "fields": {"audioSource": {"ref": "Heavy", "component": "SoundSource"},
      "draggingSound": {"asset": "Audio/crateDrag"}}},
    {"type": "DetectGameObjectAlignment"},
    {"type": "Weld", "enabled": false}
  ]})";

class PushNGrabTest : public ::testing::Test {
public:
    // Public because the case tables reach it through a PushNGrabTest reference, which C++ does
    // not allow for a protected member from a derived test class.
    std::unique_ptr<herokit::HeroWorld> w;

protected:
    // The hero settled facing right at x 0 with the thing to move just ahead of him (its left side 0.45 to
    // the right of his centre, within the shipped reach).
    engine::Object& setUp(bool crate, float gap = 0.45f) {
        // Each call builds a new world. Tests that loop reset w at the end of a round, because
        // this assignment would otherwise create the new world while the old one still lives.
        w = std::make_unique<herokit::HeroWorld>();
        w->load("Map01");
        useShippedReach();
        // The object is 1 wide, so its centre is half a unit beyond the gap: 0.45 puts it at 0.95.
        // The height is half its own, 0.5 for the crate and 0.6 for the heavy object of 1.2, so
        // both rest on the ground at 0.
        engine::Object* o = crate ? engine::instantiate(w->world(), "Level/CrateBig", engine::Vec3{gap + 0.5f, 0.5f, 0})
                                  : engine::instantiate(w->world(), gamekit::templateFrom(heavyTemplate, "Test/Heavy"),
                                                        engine::Vec3{gap + 0.5f, 0.6f, 0});
        EXPECT_NE(o, nullptr);
        w->settle();
        return *o;
    }
    // The grab's reach and layers as the shipped controller has them.
    void useShippedReach() {
        // A second controller is made just to read its two settings. It is destroyed before the
        // frame runs, so the world's own controller stays in charge and the tests follow the
        // shipped reach if that changes.
        engine::Object* shipped = engine::instantiate(w->world(), "Kept/PlayersController");
        ASSERT_NE(shipped, nullptr);
        auto* pc = shipped->get<game::PlayersController>();
        w->pc().whatIsPushable = pc->whatIsPushable;
        w->pc().pushableDistance = pc->pushableDistance;
        w->world().destroy(shipped);
        w->frames(1);
    }
    // Leaves the key pressed on return, since releasing it would let go again.
    void grab() {
        w->press(hitKey);
        w->frames(3);
    }
    // All parts must agree: the controller's flag, the object it names, and an enabled weld to the
    // hero's own body. As a single broken part makes this false, the release test checks the parts
    // separately as well.
    bool held(engine::Object& o) {
        auto* joint = o.get<engine::Weld>();
        return w->pc().isMovingObject && w->pc().movingObject.get() == &o && joint->enabled() &&
               joint->partner().get() == &w->body();
    }
};

TEST_F(PushNGrabTest, TheAttackPressTakesHoldOnlyWithFreeHandsOnTheGroundAndWithinReach) {
    struct Case {
        const char* name;
        bool crate;
        float gap;
        std::function<void(game::PlayersController&)> before;
        bool grabs;
    };
    auto nothing = [](game::PlayersController&) {};
    // Each refusing row differs in one condition from a row that grabs: "ducking" from the heavy
    // object, the others from the crate.
    const std::vector<Case> cases = {
        {"a crate ahead", true, 0.45f, nothing, true},
        {"a heavy object ahead", false, 0.45f, nothing, true},
        {"ducking", false, 0.45f, [](game::PlayersController& pc) { pc.duck = true; }, false},
        {"looking up", true, 0.45f, [](game::PlayersController& pc) { pc.lookingUp = true; }, false},
        {"the sword in hand", true, 0.45f, [](game::PlayersController&) { G::holdingSword = true; }, false},
        {"out of reach", true, 1.0f, nothing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::resetToDefaults();
        engine::Object& o = setUp(c.crate, c.gap);
        auto* sprite = o.get<engine::SpriteView>();
        // Kept from before the press, so a refused grab can be shown to have changed nothing.
        const std::string layer = sprite->sortingLayer;
        const int order = sprite->sortingOrder;
        const float mass = o.get<engine::Body>()->mass();
        c.before(w->pc());
        w->frames(2);
        // Applied again right before the press, in case the two frames in between have put the
        // flag back; no key is held that would keep him ducking or looking up.
        c.before(w->pc());
        grab();
        EXPECT_EQ(held(o), c.grabs);
        EXPECT_EQ(w->anim("pushgrab"), c.grabs);
        if (c.grabs && c.crate) {
            EXPECT_EQ(o.tag(), "MovingCrate");
            EXPECT_TRUE(w->pc().isMovingCrates);
            // While held, the crate weighs almost nothing, so it hardly slows the hero. Its own
            // mass has to come back on release.
            EXPECT_FLOAT_EQ(o.get<engine::Body>()->mass(), 0.1f);
            EXPECT_TRUE(o.get<game::Crate>()->isBeingGrabbed);
            EXPECT_EQ(sprite->sortingOrder, 7);
        } else if (c.grabs) {
            EXPECT_EQ(sprite->sortingLayer, "GroundSL");
            EXPECT_EQ(o.get<engine::Body>()->constraints(), engine::BodyConstraints::None);
            EXPECT_TRUE(o.get<game::DetectGameObjectAlignment>()->startChecking);
        } else {
            // What is not taken keeps what it had.
            EXPECT_EQ(sprite->sortingLayer, layer);
            EXPECT_EQ(sprite->sortingOrder, order);
            EXPECT_FLOAT_EQ(o.get<engine::Body>()->mass(), mass);
            EXPECT_EQ(o.tag(), c.crate ? "Crate" : "Untagged");
        }
        w.reset();
    }
}

TEST_F(PushNGrabTest, HaulingACrateWalksAtTheGrabbingSpeedAndMayTurn) {
    engine::Object& crate = setUp(true);
    grab();
    ASSERT_TRUE(held(crate));
    w->press("d");
    w->frames(30);
    EXPECT_FLOAT_EQ(w->pc().movementSpeed, w->pc().grabbingSpeed);
    // The crate's centre started at 0.95, so passing 1.2 means it has moved at least a quarter of
    // a unit.
    EXPECT_GT(crate.position().x, 1.2f) << "pushed along";
    w->release("d");
    w->press("a");
    w->frames(30);
    EXPECT_FALSE(w->pc().facingRight) << "a crate lets him turn";
    EXPECT_TRUE(held(crate));
    EXPECT_TRUE(w->anim("walking"));
}

TEST_F(PushNGrabTest, AHeavyObjectIsPushedAndPulledWithoutTurning) {
    engine::Object& heavy = setUp(false);
    grab();
    ASSERT_TRUE(held(heavy));
    w->press("d");
    w->frames(20);
    EXPECT_TRUE(w->anim("push"));
    EXPECT_FALSE(w->anim("pull"));
    EXPECT_TRUE(heavy.get<engine::SoundSource>()->isPlaying()) << "dragged, it sounds";
    w->release("d");
    w->press("a");
    w->frames(20);
    // A negative scale is facing right. The same key turns him round when he holds a crate, so the
    // kind of object decides whether he may turn.
    EXPECT_LT(w->hero().localScale().x, 0) << "he pulls it, still facing it";
    EXPECT_TRUE(w->anim("pull"));
    EXPECT_FALSE(w->anim("push"));
    w->release("a");
    w->frames(3);
    // The hit key is still down and the object still held; the sound follows the dragging and not
    // the grip.
    EXPECT_FALSE(heavy.get<engine::SoundSource>()->isPlaying());
}

// What lets go of a held object, and what the object gets back.
TEST_F(PushNGrabTest, WhatLetsGoAndWhatTheObjectGetsBack) {
    struct Case {
        const char* name;
        bool crate;
        // Gets the test for its world and the held object, and runs after the grab has been
        // confirmed.
        std::function<void(PushNGrabTest&, engine::Object&)> cause;
        // How long the cause needs to take effect. The hurt flag is acted on within a frame, while
        // the crate stuck in the air gets 20.
        int framesAfter;
        bool released;
    };
    // A jump breaks the grip on a heavy object but not on a crate, which is the one row where the
    // hold must survive.
    const std::vector<Case> cases = {
        {"the button let go", true, [](PushNGrabTest& t, engine::Object&) { t.w->release(hitKey); }, 3, true},
        {"hurt", true, [](PushNGrabTest& t, engine::Object&) { t.w->pc().isHurt = true; }, 1, true},
        {"the puzzle spot reached", true, [](PushNGrabTest& t, engine::Object&) { t.w->pc().StopMovingObjects(); }, 2,
         true},
        {"a jump with a heavy object", false, [](PushNGrabTest& t, engine::Object&) { t.w->press("space"); }, 15, true},
        {"a jump with a crate", true, [](PushNGrabTest& t, engine::Object&) { t.w->press("space"); }, 8, false},
        {"a crate stuck with him on what is not ground", true,
         [](PushNGrabTest& t, engine::Object& crate) {
             // A ledge of no ground layer, 3 up: standing on it he is off the ground and still.
             engine::Object& ledge = t.w->world().createObject("NotGround");
             ledge.setPosition({0.5f, 2.9f, 0});
             // Centred at 2.9 and 0.2 thick, the ledge has its top at 3.0, so hero and crate, both
             // lifted by 3, stand on it. It reaches from x -1.5 to 2.5, under both of them.
             ledge.add<engine::BoxCollider>().setSize({4, 0.2f});
             t.w->body().setVelocity({0, 0});
             t.w->hero().setPosition(t.w->hero().position() + engine::Vec3{0, 3, 0});
             // Lifted by the same amount as the hero, so the weld between them is not stretched
             // and the release has to come from the controller.
             crate.setPosition(crate.position() + engine::Vec3{0, 3, 0});
         },
         20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::resetToDefaults();
        engine::Object& o = setUp(c.crate);
        const float mass = o.get<engine::Body>()->mass();
        grab();
        ASSERT_TRUE(held(o));
        c.cause(*this, o);
        w->frames(c.framesAfter);
        EXPECT_EQ(!held(o), c.released);
        if (c.released) {
            EXPECT_FALSE(o.get<engine::Weld>()->enabled());
            EXPECT_FALSE(w->anim("pushgrab"));
            EXPECT_FALSE(w->pc().movingObject);
            if (c.crate) {
                EXPECT_EQ(o.tag(), "Crate");
                EXPECT_FLOAT_EQ(o.get<engine::Body>()->mass(), mass);
                EXPECT_FALSE(o.get<game::Crate>()->isBeingGrabbed);
                EXPECT_FALSE(w->pc().isMovingCrates);
            } else {
                EXPECT_EQ(o.get<engine::SpriteView>()->sortingLayer, "Default");
                EXPECT_FALSE(o.get<game::DetectGameObjectAlignment>()->startChecking);
                // Holding a heavy object changes how the hero's body is constrained; after letting
                // go, only his rotation may be frozen, or he could not walk freely.
                EXPECT_EQ(w->body().constraints(), engine::BodyConstraints::FreezeRotation);
            }
        }
        w.reset();
    }
}

TEST_F(PushNGrabTest, ACrateLetGoUnderWaterTakesItsAquaticMass) {
    for (bool underWater : {false, true}) {
        SCOPED_TRACE(underWater ? "under water" : "on land");
        engine::Object& crate = setUp(true);
        auto* state = crate.get<game::Crate>();
        grab();
        ASSERT_TRUE(held(crate));
        // Changed while the crate is already held, so the mass has to be chosen at the moment of
        // letting go and not remembered from the grab.
        state->underWater = underWater;
        w->release(hitKey);
        w->frames(3);
        EXPECT_FLOAT_EQ(crate.get<engine::Body>()->mass(), underWater ? state->AquaticMass : state->originalMass);
        w.reset();
    }
}

} // namespace
