// Graphics quality and the lighting effects of the maps: the pipeline refresh and the HDR switch, the
// phone start, lights out at the lowest level, the frame-rate and HDR labels; the light zone, the bloom
// per map, the statue's glow, the fading sprite, the top layer, random animation starts and the torch.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/post_effects.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/render/shape_view.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/ui/text_view.hpp"
#include "game/presentation/graphics/fps_display.hpp"
#include "game/presentation/graphics/hiden_game_object.hpp"
#include "game/presentation/graphics/light_intensity_by_player_pos.hpp"
#include "game/presentation/graphics/refresh_pipeline.hpp"
#include "game/presentation/graphics/statue_hdr_changer.hpp"
#include "game/presentation/graphics/toggle_quorl_hdr.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

// Compares the whole line, not a part of it, so an expected text must match the message down to
// its final full stop.
bool logged(const engine::LogCapture& log, const std::string& text) {
    for (const engine::LogLine& l : log.lines())
        if (l.text == text) return true;
    return false;
}

// Looks at the level alone, so the tests that use it keep passing when an error is reworded.
bool loggedError(const engine::LogCapture& log) {
    for (const engine::LogLine& l : log.lines())
        if (l.level == engine::LogLevel::Error) return true;
    return false;
}

// Hands back the root of the new tree. The "ref" paths in the JSON start at that root's name, as
// in "Labels/Yes". Tests that load inside a loop clear the world at the end of each round, so a
// reference from one round must not be carried into the next.
engine::Object& load(engine::World& w, const std::string& json) {
    return *engine::instantiate(w, gamekit::templateFrom(json, "Test/Graphics"));
}

using GraphicsTest = gamekit::GameTest;

TEST_F(GraphicsTest, ThePipelineRefreshRebuildsTheRendererOrReportsThatNoPipelineIsActive) {
    auto& quality = app.module<engine::Quality>();
    auto& refresh = makeWith<game::RefreshPipeline>("Refresh");
    {
        engine::LogCapture log;
        const int before = quality.pipelineRebuilds();
        // Held so that the refresh can be shown to end with the very same asset as the default,
        // not just with a higher rebuild count.
        const auto asset = quality.defaultPipeline();
        refresh.RefreshCurrentPipeline();
        EXPECT_EQ(quality.pipelineRebuilds(), before + 1);
        EXPECT_EQ(quality.defaultPipeline(), asset);
        EXPECT_TRUE(logged(log, "Pipeline and Renderer refreshed, Post-Processing re-enabled."));
    }
    // Two ways to have nothing to refresh: no default pipeline at all, and a pipeline of another
    // kind. Both must end in an error and leave the renderer as it was.
    for (auto other :
         {std::shared_ptr<engine::RenderPipeline>(), std::make_shared<engine::RenderPipeline>("Forward", "3D")}) {
        engine::LogCapture log;
        quality.setDefaultPipeline(other);
        // Read after the default is replaced, so a rebuild caused by the replacement itself would
        // not be counted against the refresh.
        const int before = quality.pipelineRebuilds();
        refresh.RefreshCurrentPipeline();
        EXPECT_EQ(quality.pipelineRebuilds(), before);
        EXPECT_TRUE(loggedError(log));
        EXPECT_FALSE(logged(log, "Pipeline and Renderer refreshed, Post-Processing re-enabled."));
    }
}

TEST_F(GraphicsTest, TheHdrSwitchSetsTheCurrentLevelsAssetAndRendersTheCameraAgain) {
    auto& quality = app.module<engine::Quality>();
    engine::Object& cam = make("MainCamera");
    auto& camera = cam.add<engine::Camera>();
    camera.setMain(true);
    auto& hdr = makeWith<game::ToggleQuorlHDR>("HDR");
    // Level 3 is made current so that a switch writing to a fixed asset, or to all of them, would
    // show up in the check on level 0 below.
    quality.setLevel(3);
    {
        engine::LogCapture log;
        // Taken just before the switch. The check asks for more renders than this, not for an
        // exact number, so extra renders do no harm.
        const int renders = camera.renderCount();
        hdr.SetHDR(true);
        EXPECT_TRUE(quality.pipeline(3)->hdr);
        EXPECT_FALSE(quality.pipeline(0)->hdr);
        EXPECT_TRUE(hdr.GetHDR());
        EXPECT_GT(camera.renderCount(), renders);
        EXPECT_TRUE(logged(log, "HDR set to: True"));
    }
    quality.setLevel(0);
    EXPECT_FALSE(hdr.GetHDR()) << "the flag belongs to the level's asset";
    // Level 0 is still the current one, so the switch now finds no asset to write to. It has to
    // log an error, and reading the flag has to give false.
    quality.setPipeline(0, nullptr);
    engine::LogCapture log;
    hdr.SetHDR(true);
    EXPECT_TRUE(loggedError(log));
    EXPECT_FALSE(hdr.GetHDR());
}

// The profile here has bloom but no colour adjustment, while both active flags start true. Turning
// HDR off must clear the first and leave the second; without the test for the effect's presence
// both would end false.
TEST_F(GraphicsTest, PostProcessingFollowsTheHdrStateOnlyWhereTheProfileHasTheEffect) {
    engine::Object& o = load(world(), R"({ "name": "Post", "components": [
        { "type": "PostEffects", "fields": { "hasBloom": true, "bloomActive": true, "hasColorAdjustment": false,
                                             "colorAdjustmentActive": true } },
        { "type": "ToggleQuorlHDR", "fields": { "postProcessingVolume": {"ref": "Post", "component": "PostEffects"} } } ] })");
    auto* post = o.get<engine::PostEffects>();
    o.get<game::ToggleQuorlHDR>()->RefreshPostProcessing(false);
    EXPECT_FALSE(post->bloomActive);
    EXPECT_TRUE(post->colorAdjustmentActive) << "not in the profile: left alone";
}

// Uses a plain TEST because the platform is part of the settings given to the application's
// constructor, so each round needs an application of its own.
TEST(PhoneStart, QualityManagerStartsAtTheLowestLevelWithHdrOffAndTouchesAsThePointer) {
    for (auto platform : {engine::PlatformKind::Android, engine::PlatformKind::Other}) {
        const bool phone = platform == engine::PlatformKind::Android;
        SCOPED_TRACE(phone ? "phone" : "elsewhere");
        gamekit::registerGameTypes();
        engine::AppSettings s = gamekit::testSettings();
        s.platform = platform;
        engine::Application app(s);
        auto& quality = app.module<engine::Quality>();
        // Level 2 and HDR on are the opposite of what a phone start leaves behind. A start that
        // does nothing is thus told apart from one that does its work, in both rounds.
        quality.setLevel(2);
        quality.pipeline(0)->hdr = true;
        // Read after the level has been set, so only rebuilds from the manager's start are
        // counted: one on a phone, none elsewhere.
        const int rebuilds = quality.pipelineRebuilds();
        engine::instantiate(app.world(), gamekit::templateFrom(R"({ "name": "Quality", "components": [
            { "type": "RefreshPipeline" }, { "type": "ToggleQuorlHDR" },
            { "type": "QualityManager", "fields": {
                "refreshPipeline": {"ref": "Quality", "component": "RefreshPipeline"},
                "toggleQuorlHDR": {"ref": "Quality", "component": "ToggleQuorlHDR"} } } ] })",
                                                               "Test/QualityManager"));
        // No frame has run yet, so these results must already be in place when instantiate
        // returns.
        EXPECT_EQ(quality.level(), phone ? 0 : 2);
        EXPECT_EQ(quality.pipeline(0)->hdr, !phone);
        EXPECT_EQ(quality.pipelineRebuilds(), rebuilds + (phone ? 1 : 0));
        EXPECT_EQ(app.module<engine::Input>().touchesActAsPointer(), phone);
        // Cleared by hand so that the next check can see a second, delayed switch-on. The 0.25 s
        // run goes just past the 0.2 s delay; elsewhere the flag simply stays false.
        app.module<engine::Input>().setTouchesActAsPointer(false);
        app.runFor(0.25);
        EXPECT_EQ(app.module<engine::Input>().touchesActAsPointer(), phone) << "switched on again 0.2 s later";
    }
}

TEST_F(GraphicsTest, ALowQualityLightGoesOutAtLevelZeroAndComesBackAtOne) {
    auto& quality = app.module<engine::Quality>();
    // Set before the light is loaded, so that being at level 0 from the outset does not count as a
    // change.
    quality.setLevel(0);
    engine::Object& o = load(world(), R"({ "name": "Candle", "components": [ { "type": "Light" },
        { "type": "HideLightOnLowQuality" } ] })");
    auto* light = o.get<engine::Light>();
    runFrames(2);
    EXPECT_TRUE(light->enabled()) << "left as the scene has it until the level changes";
    // Played in order, with each step a real change from the level before it. Going from 1 to 3
    // shows that a light already on stays on at higher levels.
    const std::vector<std::pair<int, bool>> steps = {{1, true}, {0, false}, {1, true}, {3, true}, {0, false}};
    for (auto [level, on] : steps) {
        quality.setLevel(level);
        runFrames(1);
        EXPECT_EQ(light->enabled(), on) << "level " << level;
    }
}

// The count is divided by the time that really passed, not by the polling time: three frames of
// 0.4 s make 1.2 s, and 3 / 1.2 = 2.5 is shown as "2 fps", where dividing by 1 would give 3. Four
// frames of 0.25 s reach exactly 1 s and are enough, while a single frame of 0.5 s leaves the
// label empty.
TEST_F(GraphicsTest, TheFrameRateLabelCountsFramesOverEachPeriod) {
    struct Case {
        double dt;
        int frames;
        const char* shown;
    };
    const std::vector<Case> cases = {{1.0 / 60, 60, "60 fps"}, {0.4, 3, "2 fps"}, {0.25, 4, "4 fps"}, {0.5, 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        engine::Object& o = load(world(), R"({ "name": "Fps", "components": [ { "type": "TextView" },
            { "type": "FPSDisplay", "fields": { "FpsText": {"ref": "Fps", "component": "TextView"}, "pollingTime": 1 } } ] })");
        for (int i = 0; i < c.frames; ++i)
            app.frame(c.dt);
        EXPECT_EQ(o.get<engine::TextView>()->text(), c.shown);
        // The next round loads an object of the same name and refers to it by that name, so the
        // old one is cleared and a frame run first.
        world().destroyAll();
        runFrames(1);
    }
}

TEST_F(GraphicsTest, TheHdrLabelsShowWhatTheDeviceSupportsAndPhonesGetABrighterGlobalLight) {
    for (bool supported : {true, false}) {
        // Set before the labels are loaded, so the component finds the round's value from its
        // first frame on.
        app.module<engine::Quality>().setHdrRenderTextureSupported(supported);
        engine::Object& o = load(world(), R"({ "name": "Labels", "components": [ { "type": "HDRDetection", "fields": {
            "HDRTXT": {"ref": "Labels/Yes"}, "NoHDRTXT": {"ref": "Labels/No"} } } ],
            "children": [ { "name": "Yes" }, { "name": "No" } ] })");
        runFrames(1);
        EXPECT_EQ(o.findChild("Yes")->ownActive(), supported);
        EXPECT_EQ(o.findChild("No")->ownActive(), !supported);
        world().destroyAll();
        runFrames(1);
    }
    engine::Object& global = load(world(), R"({ "name": "Global", "components": [
        { "type": "Light", "fields": { "kind": "Global", "intensity": 0.8 } },
        { "type": "ChangeGlobalLightDependingDevice" } ] })");
    runFrames(1);
    EXPECT_FLOAT_EQ(global.get<engine::Light>()->intensity, 0.8f) << "not on a phone";
}

// A zone from x 10 to x 20 over the global light.
const char* kZone = R"({ "name": "Zone", "children": [
  { "name": "Global", "components": [ { "type": "Light", "fields": { "kind": "Global", "intensity": 1 } } ] },
  { "name": "LightZone", "transform": { "position": [15, 0] }, "components": [
      { "type": "BoxCollider", "fields": { "size": [10, 6], "isTrigger": true } },
      { "type": "LightIntensityByPlayerPos", "fields": { "globalLight": {"ref": "Zone/Global", "component": "Light"},
          "player": {"ref": "Zone/Hero"}, "maxIntensity": 0.9, "minIntensity": 0.4,
          "newColor": [1, 0.5, 0.25, 1], "turnOffAmbientSound": true } } ] },
  { "name": "Hero", "transform": { "position": [12, 0] } },
  { "name": "Sounds", "components": [ { "type": "SoundManager", "fields": { "sounds": [
      { "name": "forestAmbient", "clip": {"asset": "Audio/forestAmbient"}, "loop": true } ] } } ] } ] })";

// The intensity runs in a straight line from 0.9 at the left edge to 0.4 at the right. Halfway, at
// x 15, it is 0.9 - 0.5 * 0.5 = 0.65. The hero has no collider in this scene, so the zone has to
// work from the hero's position.
TEST_F(GraphicsTest, TheLightZoneDimsFromLeftToRightAndBringsTheAmbienceBackOnceOutside) {
    engine::Object& root = load(world(), kZone);
    engine::Object& hero = *root.findChild("Hero");
    auto* light = root.findChild("Global")->get<engine::Light>();
    runFrames(1);
    // The zone's edges as the physics reports its box (a hair outside x 10 and x 20).
    const engine::Bounds edges = root.findChild("LightZone")->get<engine::BoxCollider>()->bounds();
    struct Case {
        float x;
        float intensity;
    };
    const std::vector<Case> inside = {{edges.min.x, 0.9f}, {15, 0.65f}, {edges.max.x, 0.4f}};
    for (const Case& c : inside) {
        hero.setPosition({c.x, 0, 0});
        runFrames(1);
        // A tolerance is needed because the edges lie a hair outside 10 and 20, which shifts the
        // line very slightly.
        EXPECT_NEAR(light->intensity, c.intensity, 1e-5) << "x " << c.x;
        EXPECT_FLOAT_EQ(light->color.b, 0.25f);
    }
    auto* zone = root.findChild("LightZone")->get<game::LightIntensityByPlayerPos>();
    // Still set after three frames inside; it is cleared only once the hero is out.
    EXPECT_TRUE(zone->turnOffAmbientSound);
    hero.setPosition({25, 0, 0});
    runFrames(1);
    // The light keeps the right edge's value. Carrying the line on to x 25 would give 0.9 - 0.5 *
    // 1.5 = 0.15.
    EXPECT_FLOAT_EQ(light->intensity, 0.4f);
    EXPECT_FALSE(zone->turnOffAmbientSound) << "the ambience is played once";
}

TEST_F(GraphicsTest, TheBloomTakesTheValuesOfTheLastMapFlagSetOrReportsWhatIsMissing) {
    struct Case {
        const char* flags;
        float threshold;
    };
    // The third case sets two flags and gets 0.88 rather than map01's 0.03, so the later flag
    // overwrites the earlier one. The second shows that a threshold given in the scene is used,
    // and the last that the effect keeps its 0.9 when no flag is on.
    const std::vector<Case> cases = {{R"("map01": true)", 0.03f},
                                     {R"("map03": true, "map03Threshold": 0.5)", 0.5f},
                                     {R"("map01": true, "map03": true)", 0.88f},
                                     {R"("map02": false)", 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // The flags are spliced in right after a comma, so each case must hold at least one
        // complete JSON field.
        engine::Object& o = load(world(), std::string(R"({ "name": "Volume", "components": [
            { "type": "PostEffects", "fields": { "hasBloom": true } },
            { "type": "MapBloom", "fields": { "globalVolume": {"ref": "Volume"}, )") +
                                              c.flags + " } } ] }");
        runFrames(1);
        EXPECT_FLOAT_EQ(o.get<engine::PostEffects>()->bloomThreshold, c.threshold);
        world().destroyAll();
        runFrames(1);
    }
    // Here the profile has no bloom although map01 is set. The threshold must stay at 0.9 instead
    // of becoming 0.03.
    engine::LogCapture log;
    engine::Object& o = load(world(), R"({ "name": "Volume", "components": [
        { "type": "PostEffects" }, { "type": "MapBloom", "fields": { "globalVolume": {"ref": "Volume"}, "map01": true } } ] })");
    runFrames(1);
    EXPECT_TRUE(logged(log, "Failed to access Bloom settings from Volume profile!"));
    EXPECT_FLOAT_EQ(o.get<engine::PostEffects>()->bloomThreshold, 0.9f);
}

TEST_F(GraphicsTest, TheStatueGlowStaysBetweenItsColoursAndStartsOverAfterEachCycle) {
    for (bool green : {false, true}) {
        SCOPED_TRACE(green ? "green" : "red");
        engine::Object& o = load(world(), std::string(R"({ "name": "Statue", "components": [
            { "type": "SpriteView", "fields": { "material": {"asset": "Materials/torchGlow"} } },
            { "type": "StatueHDRChanger", "fields": { "Green": )") +
                                              (green ? "true" : "false") +
                                              R"(, "fadeOutDuration": 1, "intensityMultiplier": 2 } } ] })");
        runFrames(1);
        auto* glow = o.get<game::StatueHDRChanger>();
        // Copied once the first frame has run, as the limits for the frames that follow.
        const engine::Color a = glow->startColor, b = glow->targetColor;
        EXPECT_FLOAT_EQ(b.g, green ? 191 : 30);
        float last = 0;
        bool restarted = false;
        // The run has to outlast the 1 s cycle, otherwise no restart would be seen and the check
        // after the loop would fail.
        for (int i = 0; i < 90; ++i) {
            runFrames(1);
            const engine::Color c = o.get<engine::SpriteView>()->material->getColor("_Color");
            // The limits are doubled because intensityMultiplier is 2: a green component of 191
            // may show as up to 382. Taking min and max lets a component either rise or fall
            // towards its target.
            auto between = [](float v, float x, float y) {
                return v >= std::min(x, y) * 2 - 1e-3 && v <= std::max(x, y) * 2 + 1e-3;
            };
            ASSERT_TRUE(between(c.r, a.r, b.r) && between(c.g, a.g, b.g) && between(c.b, a.b, b.b)) << "frame " << i;
            // The elapsed time grows within a cycle, so a value below the previous frame's means a
            // new cycle has begun.
            restarted |= glow->elapsedTime < last;
            last = glow->elapsedTime;
            // The time must be reset within the frame that reaches the duration, so 1 is not seen
            // from outside.
            ASSERT_LT(glow->elapsedTime, 1.0f);
        }
        EXPECT_TRUE(restarted);
        world().destroyAll();
        runFrames(1);
    }
}

TEST_F(GraphicsTest, AFadingSpriteStaysOpaqueUntilItsDelayIsOverThenFadesForGood) {
    engine::Object& o = load(world(), R"({ "name": "Sign", "components": [ { "type": "SpriteView" },
        { "type": "HidenGameObject", "fields": { "timeToHide": 0, "disapearRate": 2, "alphaValue": 1 } } ] })");
    auto* sprite = o.get<engine::SpriteView>();
    app.frame(0.1);
    EXPECT_FLOAT_EQ(sprite->color.a, 1) << "a delay of 0 is not yet below 0";
    app.frame(0.1);
    // The fade takes rate times frame time: 2 * 0.1 = 0.2 off the starting 1.
    EXPECT_NEAR(sprite->color.a, 0.8f, 1e-5);
    for (int i = 0; i < 10; ++i)
        app.frame(0.1);
    // Ten more frames would take off another 2.0 in total, so the alpha has to stop at 0 and not
    // go negative.
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    engine::Object& shape = load(world(), R"({ "name": "Hill", "components": [ { "type": "ShapeView" },
        { "type": "HidenGameObject", "fields": { "timeToHide": -1, "disapearRate": 1, "alphaValue": 0.5 } } ] })");
    // A negative delay is already over, so the first frame fades at once: 0.5 - 1 * 0.25 = 0.25.
    app.frame(0.25);
    EXPECT_FLOAT_EQ(shape.get<engine::ShapeView>()->color.a, 0.25f) << "the sprite shape when there is no sprite";
}

// Both entry points act on the same layer and differ only in hideTop. What they switch is the
// view's enabled flag, which starts off so that the first pass has something to change.
TEST_F(GraphicsTest, TheTopLayerShowsOrHidesWhenTheHeroPassesAnEntryPoint) {
    engine::Object& root = load(world(), R"({ "name": "Top", "children": [
        { "name": "Layer", "components": [ { "type": "ShapeView", "enabled": false } ] },
        { "name": "Show", "transform": { "position": [0, 0] }, "components": [
            { "type": "BoxCollider", "fields": { "size": [1, 1], "isTrigger": true } },
            { "type": "showTOPHere", "fields": { "topToShow": {"ref": "Top/Layer"}, "hideTop": false } } ] },
        { "name": "Hide", "transform": { "position": [10, 0] }, "components": [
            { "type": "BoxCollider", "fields": { "size": [1, 1], "isTrigger": true } },
            { "type": "showTOPHere", "fields": { "topToShow": {"ref": "Top/Layer"}, "hideTop": true } } ] } ] })");
    auto* layer = root.findChild("Layer")->get<engine::ShapeView>();
    engine::Object& hero = make("PlayerOne");
    // The tag is set before the body and collider are added, so the first contact already carries
    // it.
    hero.setTag("PlayerOne");
    hero.setPosition({0, 0, 0});
    hero.add<engine::Body>();
    hero.add<engine::BoxCollider>();
    runFrames(2);
    EXPECT_TRUE(layer->enabled());
    // The entry points are 10 apart and 1 wide, so this move leaves the first before the second is
    // touched.
    hero.setPosition({10, 0, 0});
    runFrames(2);
    EXPECT_FALSE(layer->enabled());
}

TEST_F(GraphicsTest, AnimationsStartAtARandomPointAndTheBackgroundTorchStartsLit) {
    engine::Object& plants = load(world(), R"({ "name": "Plants", "children": [
        { "name": "A", "components": [ { "type": "StateAnimator", "fields": { "controller": {"asset": "Animations/Plant"} } },
            { "type": "StartAnimationAtRandomFrame" } ] },
        { "name": "B", "components": [ { "type": "StateAnimator", "fields": { "controller": {"asset": "Animations/Plant"} } },
            { "type": "StartAnimationAtRandomFrame" } ] } ] })");
    runFrames(2);
    const float a = plants.findChild("A")->get<engine::StateAnimator>()->normalisedTime();
    const float b = plants.findChild("B")->get<engine::StateAnimator>()->normalisedTime();
    EXPECT_GE(a, 0);
    // Slightly above 1, because a start near the end of the clip may run past it during the two
    // frames.
    EXPECT_LE(a, 1.1f);
    // Both plants share one controller and ran for the same frames, so only different starting
    // points can set them apart.
    EXPECT_NE(a, b);
    engine::Object& torches = load(world(), R"({ "name": "Torches", "children": [
        { "name": "Lit", "components": [ { "type": "StateAnimator", "fields": { "controller": {"asset": "Animations/Torch"} } },
            { "type": "SuperBasicBackgroundTorch", "fields": { "isOn": true } } ] },
        { "name": "Out", "components": [ { "type": "StateAnimator", "fields": { "controller": {"asset": "Animations/Torch"} } },
            { "type": "SuperBasicBackgroundTorch", "fields": { "isOn": false } } ] } ] })");
    // One frame is enough for each torch to pass its isOn value to the animator's "On" parameter.
    runFrames(1);
    EXPECT_TRUE(torches.findChild("Lit")->get<engine::StateAnimator>()->getBoolParam("On"));
    EXPECT_FALSE(torches.findChild("Out")->get<engine::StateAnimator>()->getBoolParam("On"));
}

} // namespace
