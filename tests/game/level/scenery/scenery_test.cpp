// The scenery of the shipped Map04 with the shipped hero: the grass bending with his speed, the plant
// swinging as he leaves it, the silhouette following its sprite, and the clouds made while he is high up.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/scenery/clouds.hpp"
#include "game/level/scenery/clouds_controller.hpp"
#include "game/level/scenery/grass_external_velocity_trigger.hpp"
#include "game/level/scenery/grass_velocity_controller.hpp"
#include "game/level/scenery/synch_sillouette.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Each test runs against the real map, loaded afresh in SetUp, so objects are looked up by their
// scene names and the expected numbers depend on that scene's data.
class SceneryTest : public gamekit::GameTest {
protected:
    void SetUp() override {
        // The life count is a static member and not part of the map, so it is set by hand before
        // loading.
        G::lives = G::startingLives;
        world().loadNow("Map04");
        runFrames(2);
    }
    engine::Object& named(const std::string& name) {
        engine::Object* o = world().findByName(name);
        // The helper returns a reference, so a missing object has to end the test here, with its
        // name in the message.
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    // Looked up anew on each call, so it still finds the right hero after a test has reloaded the
    // map.
    engine::Object& hero() { return world().findFirst<game::PlayerOneScript>()->object(); }
    game::GrassExternalVelocityTrigger& grass(const std::string& name) {
        return *named(name).get<game::GrassExternalVelocityTrigger>();
    }
    // Walks (or runs) right from x 1 for `frames` frames.
    void goRight(bool run, int frames) {
        auto& script = app.module<engine::Input>().script();
        // The keys are only scheduled here; the caller must run the frames. At frame count 100
        // with 600 frames, "d" goes down at 101 and up at 701.
        const uint64_t next = app.clock().frameCount() + 1;
        if (run) script.press(next, "leftShift");
        script.press(next, "d");
        script.release(next + static_cast<uint64_t>(frames), "d");
        if (run) script.release(next + static_cast<uint64_t>(frames), "leftShift");
    }
};

TEST_F(SceneryTest, SceneDataReachesTheComponents) {
    auto& patch = *named("GrassPatch").get<game::GrassVelocityController>();
    // The later grass test builds on these values: 0.25 times a speed of 6 gives a bend of 1.5,
    // and the ease-out takes 0.15 s.
    EXPECT_FLOAT_EQ(patch.ExternalInfluenceStrength, 0.25f);
    EXPECT_FLOAT_EQ(patch.EaseInTime, 0.15f);
    EXPECT_FLOAT_EQ(patch.EaseOutTime, 0.15f);
    EXPECT_FLOAT_EQ(patch.VelocityTheshold, 5);
    EXPECT_FLOAT_EQ(named("CloudsController").get<game::CloudsController>()->paddingBounds, 40);
    EXPECT_TRUE(grass("Grass1")._grassVelocityController);
}

TEST_F(SceneryTest, GrassBendsOnlyWhenTheHeroRunsThroughItAndReturnsAfterHeLeaves) {
    struct Case {
        const char* how;
        bool run;
        float bentTo; // 0.25 x his speed: walking 3 stays under the threshold of 5, running 6 does not
    };
    for (const Case c : {Case{"walking", false, 0}, Case{"running", true, 1.5f}}) {
        SCOPED_TRACE(c.how);
        // Reloading between the cases gives the second one a tuft at rest. References into the
        // world must therefore be taken after SetUp, as the tuft is below.
        TearDown();
        SetUp();
        auto& tuft = grass("Grass1");
        EXPECT_EQ(tuft.influence(), 0) << "at rest";
        hero().setPosition({1.2f, 0.45f, 0});
        // The key stays down longer than both loops below can last, since they share one counter
        // that stops at 300.
        goRight(c.run, 600);
        float most = 0;
        int frame = 0;
        // The peak is recorded frame by frame because the bend fades again; the frame limit ends
        // the loop if the hero gets stuck.
        while (hero().position().x < 3.3f && frame++ < 200) {
            runFrames(1);
            most = std::max(most, tuft.influence());
        }
        EXPECT_NEAR(most, c.bentTo, 0.05f);
        // Out of it: back at rest within the 0.15 s of the return.
        while (hero().position().x < 4.0f && frame++ < 300)
            runFrames(1);
        runSeconds(0.2);
        EXPECT_NEAR(tuft.influence(), 0, 1e-4f);
    }
}

TEST_F(SceneryTest, NeighbouringTuftsBendIndependentlyThroughTheirOwnMaterials) {
    auto& first = grass("Grass1");
    auto& second = grass("Grass2");
    ASSERT_TRUE(first._material && second._material);
    // With one shared material, bending either tuft would bend both.
    EXPECT_NE(first._material, second._material);
    hero().setPosition({1.2f, 0.45f, 0});
    goRight(true, 600);
    // While he is in the first tuft only (up to x 2.8 his body reaches no further than 3.1).
    float firstMost = 0;
    // Stopping at 2.55 keeps a margin: his body reaches about 0.3 ahead of him, so to 2.85, still
    // short of the second tuft.
    while (hero().position().x < 2.55f) {
        runFrames(1);
        firstMost = std::max(firstMost, first.influence());
        EXPECT_EQ(second.influence(), 0) << "at x " << hero().position().x;
    }
    EXPECT_GT(firstMost, 1.0f);
}

TEST_F(SceneryTest, ThePlantSwingsWhenTheHeroLeavesItNotWhenHeEnters) {
    auto& animator = *named("SwayingPlant").get<engine::StateAnimator>();
    hero().setPosition({3.8f, 0.45f, 0});
    goRight(false, 600);
    while (hero().position().x < 4.9f)
        runFrames(1);
    EXPECT_EQ(animator.stateName(), "Still") << "inside it";
    while (hero().position().x < 5.8f)
        runFrames(1);
    // Two more frames let the animator take up the state that his leaving asked for.
    runFrames(2);
    EXPECT_EQ(animator.stateName(), "Swing");
}

TEST_F(SceneryTest, TheSilhouetteFollowsItsSpriteAndWithoutOneLogsOnceAndStops) {
    engine::Object& plant = named("SwayingPlant");
    auto* own = plant.findChild("Silhouette")->get<engine::SpriteView>();
    auto* parent = plant.get<engine::SpriteView>();
    // Only the parent is flipped, so the child can have its flips from nowhere but the sync.
    parent->flipX = true;
    parent->flipY = true;
    runFrames(1);
    EXPECT_TRUE(own->flipX);
    EXPECT_TRUE(own->flipY);
    EXPECT_EQ(own->sprite, parent->sprite);

    // Capturing starts after the map has loaded, so only messages from the lone object's frames
    // are counted.
    engine::LogCapture log;
    engine::Object& lone = make("Lone");
    auto& sync = lone.add<game::SynchSillouette>();
    runFrames(3);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(sync.enabled());
}

TEST_F(SceneryTest, CloudsComeOnlyWhileTheHeroIsAboveHeight10) {
    auto& controller = *named("CloudsController").get<game::CloudsController>();
    EXPECT_GE(controller.timerCount, 29);
    EXPECT_LT(controller.timerCount, 60);
    // With the countdown already run out, his height is the one thing left that holds a cloud
    // back.
    controller.timerCount = -1;
    runSeconds(2);
    EXPECT_EQ(world().findFirst<game::Clouds>(), nullptr) << "he is on the ground";
    ASSERT_TRUE(controller.playerOne);

    // High up: a cloud at once, 40 to his right, at a whole height from 17 to 27.
    hero().setPosition({30, 12, 0});
    // Without gravity or speed he stays at 12, above the limit of 10.
    hero().get<engine::Body>()->setGravityScale(0);
    hero().get<engine::Body>()->setVelocity({0, 0});
    runFrames(1);
    auto cloud = world().findFirst<game::Clouds>();
    ASSERT_TRUE(cloud);
    const engine::Vec3 at = cloud->object().position();
    // His x of 30 plus the padding of 40; the tolerance leaves room for drift within the frame.
    EXPECT_NEAR(at.x, 70, 0.5f);
    EXPECT_GE(at.y, 17);
    EXPECT_LE(at.y, 27);
    // The cast drops any fraction, so the two sides are equal only for a whole height.
    EXPECT_EQ(at.y, static_cast<float>(static_cast<int>(at.y)));
    EXPECT_GE(controller.timerCount, 29);
    runFrames(1);
    EXPECT_TRUE(cloud->rndSpeed == 1 || cloud->rndSpeed == 2);

    // It drifts left and is gone once past x -9.
    cloud->object().setPosition({-8.99f, at.y, 0});
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    const engine::Ref<game::Clouds> kept(cloud);
    runFrames(3);
    EXPECT_FALSE(kept);
}

} // namespace
