// The rope bridge built from the shipped step template (entries that drop or creak a step, standing too
// long, the first-entry wave, the rebuild), the hammer lever's fades, the ladder brake and the rope cutter
// with the hero hanging on the rope.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_source.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/hero/projectiles/hammer_script.hpp"
#include "game/level/ropes/agitated_carpet.hpp"
#include "game/level/ropes/bridge_fall.hpp"
#include "game/level/ropes/ladder_drag.hpp"
#include "game/level/ropes/rope.hpp"
#include "game/level/ropes/rope_cutter.hpp"
#include "game/level/ropes/special_lever_bridge.hpp"
#include "tests/game/kit/game_kit.hpp"
#include "tests/game/kit/hero_kit.hpp"

namespace {

// A kinematic box that walks into triggers: the hero's feet, the hero, a hammer.
engine::Object& mover(engine::World& w, const std::string& name, const std::string& tag, engine::Vec2 at) {
    engine::Object& o = w.createObject(name);
    o.setTag(tag);
    o.setPosition({at.x, at.y, 0});
    // A kinematic body isn't pulled by gravity, so the box stays where a test puts it and enters
    // or leaves a trigger only when the test moves it.
    o.add<engine::Body>().setType(engine::BodyType::Kinematic);
    auto& box = o.add<engine::BoxCollider>();
    box.setSize({0.3f, 0.15f});
    box.setTrigger(true);
    return o;
}

// A flat bridge of four steps under a trigger zone that spans x -0.75 to 2.25 and y 0 to 2. The
// random source is global, so scripted draws are cleared before and after each test; leftovers
// would otherwise decide the next test's outcome.
class Bridge : public gamekit::GameTest {
protected:
    Bridge() {
        engine::Random::global().clearScript();
        bridge = &make("RopeBridge");
        bridge->setPosition({0, 0, 0});
        auto& zone = bridge->add<engine::BoxCollider>();
        zone.setSize({3, 2});
        zone.setOffset({0.75f, 1});
        zone.setTrigger(true);
        carpet = &bridge->add<game::AgitatedCarpet>();
        carpet->bridgeStepPrefab = engine::TemplateRef(std::string("Level/BridgeStep"));
        carpet->waveHeight = 0.2f;
        carpet->waveSpeed = 0.5f;
        // The steps stand at x 0, 0.5, 1 and 1.5 as the bridge's only children, so child i is step
        // i. step() and feetOn() both rely on that order and spacing.
        for (int i = 0; i < 4; ++i)
            engine::instantiate(world(), carpet->bridgeStepPrefab, engine::Vec3{0.5f * static_cast<float>(i), 0, 0},
                                engine::Quat::identity(), bridge);
        // The tests need the carpet's record of the steps: one of them writes to
        // originalBridgeSteps[1] before running a frame of its own.
        runFrames(1);
    }
    ~Bridge() override { engine::Random::global().clearScript(); }

    game::BridgeFall& step(int i) { return *bridge->child(i)->get<game::BridgeFall>(); }
    // The feet come down on step i from above.
    engine::Object& feetOn(int i) {
        // The feet spend one frame at y 3, above everything, and are then moved down without
        // another frame. The entry therefore happens in the caller's next frame, and any scripted
        // draws must be in place by then. The caller also destroys the feet.
        engine::Object& feet = mover(world(), "Feet", "PlayerStrumper", {0.5f * static_cast<float>(i), 3});
        runFrames(1);
        feet.setPosition({0.5f * static_cast<float>(i), 0.1f, 0});
        return feet;
    }

    engine::Object* bridge = nullptr;
    game::AgitatedCarpet* carpet = nullptr;
};

// The first draw decides the drop: 0 releases the step, 1 keeps it. After a 1, the second draw
// decides the creak: 0 plays it, while 2 leaves the step silent. The last case sets hasFallen by
// hand while the body is still constrained, so a release could only come from this entry.
TEST_F(Bridge, AnEntryDropsTheStepOrCreaksByTheDraws) {
    struct Case {
        const char* what;
        std::vector<int> draws;
        bool fallenBefore;
        bool falls;
        bool creaks;
    };
    const std::vector<Case> cases = {
        {"heads: the step drops", {0, 1, 0}, false, true, false},
        {"tails and one in four: a creak", {1, 0, 1}, false, false, true},
        {"tails and the other three: nothing", {1, 2}, false, false, false},
        {"a fallen step never drops again on entry", {0}, true, false, false},
    };
    // Case k uses step k, so a step dropped by one case can't affect the next. The fixture has
    // four steps, which limits this table to four cases.
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.what);
        game::BridgeFall& s = step(static_cast<int>(k));
        s.hasFallen = c.fallenBefore;
        engine::Random::global().scriptIntegers(c.draws);
        engine::Object& feet = feetOn(static_cast<int>(k));
        runFrames(1);
        // Unused draws are dropped here, before the frame that follows the feet's removal and
        // before the next case scripts its own.
        engine::Random::global().clearScript();
        const bool released = s.rB->constraints() == engine::BodyConstraints::None;
        EXPECT_EQ(released, c.falls);
        EXPECT_EQ(s.get<engine::SoundSource>()->isPlaying(), c.falls || c.creaks);
        if (c.falls) {
            EXPECT_TRUE(carpet->childHasBeenFallen);
            EXPECT_EQ(s.newForce, (engine::Vec2{10, 10}));
            EXPECT_EQ(s.tmpNum, 1) << "the fall clip drawn";
        }
        world().destroy(&feet);
        runFrames(1);
    }
}

TEST_F(Bridge, StandingOnAStepForMoreThanFiveSecondsDropsIt) {
    // The entry itself must do nothing: 1 avoids the drop and 3 avoids the creak. With free draws
    // the step could fall at once, and the check at 4.9 s would fail.
    engine::Random::global().scriptIntegers({1, 3});
    engine::Object& feet = feetOn(1);
    // The two checks bracket the five-second limit: still up at 4.9 s, released by 5.2 s.
    runSeconds(4.9);
    EXPECT_FALSE(step(1).hasFallen);
    runSeconds(0.3);
    EXPECT_TRUE(step(1).hasFallen);
    EXPECT_EQ(step(1).rB->constraints(), engine::BodyConstraints::None);
    // Leaving resets the count.
    feet.setPosition({5, 5, 0});
    runFrames(2);
    EXPECT_EQ(step(1).triggerTimer, 0);
}

// The mover is created inside the carpet's zone, so its first overlap counts as the hero's entry
// and starts the wave.
TEST_F(Bridge, TheFirstEntryRunsADipFromTheLastStepToTheFirst) {
    const float rest = step(0).object().position().y;
    mover(world(), "PlayerOneParent", "PlayerOne", {0.5f, 0.5f});
    runFrames(6);
    // The last step started three frames before the first: it is deeper in its dip.
    EXPECT_LT(step(3).object().position().y, step(0).object().position().y);
    EXPECT_LT(step(0).object().position().y, rest);
    runSeconds(1);
    // The comparison is exact, so a wave that ends merely close to the resting height fails here.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(step(i).object().position().y, rest) << i;
    EXPECT_FALSE(carpet->firstTime);
}

TEST_F(Bridge, AfterAFallEveryEntryRebuildsTheStepsAsTheyStoodAtStart) {
    // Step 1 is marked as switched off both on the live step and in the carpet's record, so the
    // rebuild has to bring it back inactive while the other three return active.
    step(1).deactivated = true;
    carpet->originalBridgeSteps[1].isActive = false;
    // Calling Fall() directly skips the draws and needs no feet on the step.
    step(0).Fall();
    runSeconds(1);
    ASSERT_LT(step(0).object().position().y, -1) << "the fallen step dropped";
    // The hero starts outside the zone, which makes the move to (0.5, 0.5) a fresh entry after the
    // fall.
    engine::Object& hero = mover(world(), "PlayerOneParent", "PlayerOne", {5, 5});
    runFrames(1);
    hero.setPosition({0.5f, 0.5f, 0});
    runFrames(2);
    // Exactly four children means the rebuild leaves no old steps beside the new ones.
    ASSERT_EQ(bridge->numChildren(), 4);
    for (int i = 0; i < 4; ++i) {
        // Each step is looked up again after the rebuild; no reference from before it is used.
        // This is also the hero's first entry, yet every step must stand at y 0 within 1e-4, so a
        // dip in progress would fail.
        engine::Object& s = *bridge->child(i);
        EXPECT_NEAR(s.position().x, 0.5f * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(s.position().y, 0, 1e-4f);
        EXPECT_EQ(s.ownActive(), i != 1) << i;
        EXPECT_FALSE(s.get<game::BridgeFall>()->hasFallen);
    }
    EXPECT_TRUE(carpet->childHasBeenFallen) << "so the next entry rebuilds again";
}

// A lever with a one-unit trigger zone controls a single platform, whose sprite alpha and collider
// show how far the fade has got.
class LeverBridge : public gamekit::GameTest {
protected:
    LeverBridge() {
        platform = &make("Platform");
        sprite = &platform->add<engine::SpriteView>();
        collider = &platform->add<engine::BoxCollider>();
        engine::Object& lever = make("Lever");
        auto& zone = lever.add<engine::BoxCollider>();
        zone.setSize({1, 1});
        zone.setTrigger(true);
        bridge = &lever.add<game::SpecialLeverBridge>();
        bridge->platforms = {platform};
        runFrames(1);
    }
    // A thrown hammer (or a stone without one) flies into the lever.
    void hit(bool hammer) {
        // The thing appears already inside the lever's zone, stays for one frame and is gone after
        // the second, so one hit costs two frames. Hammer and stone share the same tag; the
        // HammerScript component is what tells them apart.
        engine::Object& thing = mover(world(), hammer ? "Hammer" : "Stone", "Untagged", {0, 0});
        if (hammer) thing.add<game::HammerScript>();
        runFrames(1);
        world().destroy(&thing);
        runFrames(1);
    }

    engine::Object* platform = nullptr;
    engine::SpriteView* sprite = nullptr;
    engine::BoxCollider* collider = nullptr;
    game::SpecialLeverBridge* bridge = nullptr;
};

TEST_F(LeverBridge, OnlyTheHammerSwitchesItAndThePlatformFadesInSolidFromHalfway) {
    hit(false);
    EXPECT_TRUE(bridge->leverIsOff);
    // This wait keeps the hammer's hit clear of the half-second cooldown, so the stone can't be
    // what blocks or delays it.
    runSeconds(1);
    hit(true);
    EXPECT_FALSE(bridge->leverIsOff);
    EXPECT_LT(sprite->color.a, 0.5f);
    EXPECT_FALSE(collider->enabled());
    // Solidity follows the alpha: just after the hit it is below 0.5 and the collider is off, and
    // half a second later both have crossed over. The full fade must be done about 1.1 s after the
    // hit.
    runSeconds(0.5);
    EXPECT_GE(sprite->color.a, 0.5f);
    EXPECT_TRUE(collider->enabled());
    runSeconds(0.6);
    EXPECT_EQ(sprite->color.a, 1);
}

TEST_F(LeverBridge, AHitWithinHalfASecondDoesNothingAndALaterOneFadesOut) {
    runSeconds(1);
    hit(true);
    // This hit comes two frames after the first, far inside the half-second cooldown. Had it
    // counted, the lever would be off again.
    hit(true);
    EXPECT_FALSE(bridge->leverIsOff) << "the second hit came within the cooldown";
    // 1.2 s outlasts both the cooldown and the fade-in, so the fade-out starts from a fully
    // visible platform.
    runSeconds(1.2);
    hit(true);
    EXPECT_TRUE(bridge->leverIsOff);
    runSeconds(1.2);
    EXPECT_EQ(sprite->color.a, 0);
    EXPECT_FALSE(collider->enabled());
}

TEST(LadderBrake, AHeroArrivingInTheAirIsBrakedForATenthOfASecond) {
    // Each pass loads its own world, so damping left by the airborne case can't leak into the one
    // on foot.
    for (bool inAir : {true, false}) {
        SCOPED_TRACE(inAir ? "in the air" : "on foot");
        herokit::HeroWorld w;
        w.load("Map01");
        w.settle();
        engine::Object& brake = w.world().createObject("Brake");
        brake.setPosition({5, 0.5f, 0});
        auto& zone = brake.add<engine::BoxCollider>();
        zone.setSize({1, 1});
        zone.setTrigger(true);
        brake.add<game::LadderDrag>();
        w.frames(1);
        // In the air his feet are above the ground, still inside the brake.
        w.hero().setPosition({5, inAir ? 0.9f : 0.4f, 0});
        // The flag is set by hand after the move and before the next frame, the one in which the
        // brake first meets the hero.
        w.pc().isOnAir = inAir;
        w.frames(1);
        EXPECT_EQ(w.body().linearDamping(), inAir ? 10.0f : 0.0f);
        // 0.15 s is past the tenth of a second the brake lasts, so the damping must be back to 0
        // in both cases.
        w.seconds(0.15);
        EXPECT_EQ(w.body().linearDamping(), 0);
    }
}

TEST(RopeCutter, CuttingTheHeldPartDropsTheHeroAndThePartsBelow) {
    herokit::HeroWorld w;
    w.load("Map01");
    w.settle();
    engine::Object& hook = w.world().createObject("Hook");
    hook.setPosition({0, 6, 0});
    hook.add<engine::Body>().setType(engine::BodyType::Static);
    engine::Object& ropeObject = w.world().createObject("Rope");
    auto& rope = ropeObject.add<game::Rope>();
    rope.hook = hook.get<engine::Body>();
    rope.linkPrefab = engine::TemplateRef(std::string("Level/RopeLink"));
    rope.links = 5;
    w.world().createObject("Cutter").add<game::RopeCutter>();
    // The rope builds its parts during a frame, so child() can't be used before this.
    w.frames(2);
    engine::Object& held = *ropeObject.child(2);
    // Refs are used because the cut destroys the top part: its Ref then tests false, where a plain
    // reference would dangle. The held part survives, so a plain reference is enough for it.
    engine::Ref<engine::Object> top = ropeObject.child(0);
    engine::Ref<engine::Object> below = ropeObject.child(4);
    w.pc().Attach(*held.get<engine::Body>());
    w.frames(10);
    ASSERT_TRUE(w.pc().isAttached);
    // The height is taken after ten frames of hanging, so the movement of grabbing the rope isn't
    // counted as part of the drop.
    const float heroAt = w.pos().y;
    // No camera: the pointer's screen position is the world position. The top part shows above the
    // hanging hero's head.
    const engine::Vec3 cut = top->position();
    // The pointer is aimed slightly below the origin of part 0, while the hero holds part 2.
    // Cutting there frees parts 1 to 4 together with him.
    w.script().pointerMove(w.next(), {cut.x, cut.y - 0.1f});
    w.press("<Mouse>/leftButton");
    w.frames(3);
    w.release("<Mouse>/leftButton");
    EXPECT_FALSE(top);
    // Only the part that was cut is destroyed; the four below it remain children of the rope even
    // though they no longer hang from the hook.
    EXPECT_EQ(ropeObject.numChildren(), 4);
    w.frames(30);
    EXPECT_LT(w.pos().y, heroAt - 1) << "the hero drops with the parts he holds";
    // Part 4 hangs at 6 - 4 * 0.5 = 4 before the cut, so it must have fallen more than one unit,
    // below 3.
    EXPECT_LT(below->position().y, 6 - 2.0f - 1) << "the parts below fall too";
}

} // namespace
