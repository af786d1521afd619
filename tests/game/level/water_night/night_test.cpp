// The night: what counts as light for the soul timer, the soul run's times, what stops and what cancels
// it, the light zones, the background torches, the light trail and the dimming zone. The hero is the
// shipped armoured body; the souls and the force field are the shipped templates.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/force_field.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particles.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/soul_hurt.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/water_night/background_torch.hpp"
#include "game/level/water_night/light_detector.hpp"
#include "game/level/water_night/light_intensity_controller.hpp"
#include "game/level/water_night/light_trail.hpp"
#include "game/level/water_night/soul_timer_controller.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;
using S = game::SoulTimerController;

// Most tests here call nightMap first, because it fills the hero and timer pointers that field()
// and the checks read. Both pointers dangle once destroyAll has run, so a test that loops over
// cases has to call nightMap again before it uses them.
class NightTest : public gamekit::GameTest {
protected:
    // A night map's hero standing still at the origin, with the soul timer of the shipped map.
    void nightMap(bool night = true) {
        G::nightMode = night;
        hero = engine::instantiate(world(), "Hero/PlayerOneParent", engine::Vec3{0, 0, 0});
        ASSERT_NE(hero, nullptr);
        // No floor is built, so without this the hero would fall out of the zones placed around
        // the origin.
        hero->get<engine::Body>()->setGravityScale(0);
        timer = &makeWith<S>("SoulTimer");
        // The timer is made bare, so its two templates are set by hand. souls() and field() find
        // what these templates bring into the world.
        timer->soulTimer = engine::TemplateRef("Effects/Soul");
        timer->playerSoulsForceField = engine::TemplateRef("Effects/SoulsForceField");
    }
    // A light zone around the point, tagged as the scene data tags it.
    engine::Object& zone(engine::Vec3 at, const std::string& tag = "Lights") {
        engine::Object& o = make("Zone");
        // The tag changes the outcome: a zone tagged "CheckPoint" does not light the hero, as the
        // light zone test below checks.
        o.setTag(tag);
        o.setPosition(at);
        auto& box = o.add<engine::BoxCollider>();
        // The box reaches one unit to each side of its centre, so moving the zone to x 20 takes it
        // clear of a hero at the origin.
        box.setSize({2, 2});
        box.setTrigger(true);
        o.add<game::LightDetector>();
        return o;
    }
    // Counts the souls in the whole world, cancelled ones included. After a cancelled or halted
    // run the old souls stay in the total: four old ones and one new one give 5.
    int souls() { return static_cast<int>(world().findAll<game::SoulHurt>().size()); }
    // The search has to find a field that is switched off as well, since the tests read enabled()
    // as false through this pointer.
    engine::ForceField* field() { return hero->findInChildren<engine::ForceField>(true); }

    engine::Object* hero = nullptr;
    S* timer = nullptr;
};

// Each case runs for about six seconds, past the first soul at 5 s and short of the second at 7 s.
// Darkness therefore gives exactly one soul and light gives none.
TEST_F(NightTest, WhatCountsAsLightKeepsTheSoulsAway) {
    struct Case {
        const char* name;
        bool torchOn, torchWet, lampOn, inZone, inDimmingZone;
        bool lit;
    };
    const std::vector<Case> cases = {
        {"no light", false, false, false, false, false, false},
        {"the torch burns", true, false, false, false, false, true},
        {"the torch is out", false, false, false, false, false, false},
        {"the torch is wet and out", false, true, false, false, false, false},
        {"the lamp burns", false, false, true, false, false, true},
        {"a light zone", false, false, false, true, false, true},
        {"a dimming zone is no light", false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gamekit::resetGlobals();
        nightMap();
        if (c.inZone) zone({0, 0, 0});
        if (c.inDimmingZone) {
            engine::Object& dim = make("Dimming");
            auto& box = dim.add<engine::BoxCollider>();
            box.setSize({2, 2});
            box.setTrigger(true);
            // This zone has the dimming controller but no LightDetector, so standing in it must
            // leave the hero in the dark. The controller gets a light of its own to work on.
            dim.add<game::LightIntensityController>().globalLight = &makeWith<engine::Light>("Global");
        }
        G::torchIsWet = c.torchWet;
        // A few frames let the triggers meet the hero and the hero's parts run before the flags
        // are forced.
        runFrames(3);
        // The torch and lamp flags as their parts keep them: held here, after their own updates.
        G::torchIsOn = c.torchOn;
        G::lampIsOn = c.lampOn;
        runSeconds(6);
        // The flags are set again in case the hero's parts changed them during the six seconds.
        // The timer then gets one frame to read them.
        G::torchIsOn = c.torchOn;
        G::lampIsOn = c.lampOn;
        runFrames(1);
        EXPECT_EQ(timer->soulActivated, !c.lit);
        EXPECT_EQ(souls(), c.lit ? 0 : 1);
        world().destroyAll();
        runFrames(1);
    }
}

TEST_F(NightTest, SoulsComeAtFiveSevenNineElevenAndTheFifthAtThirteenSeconds) {
    nightMap();
    // Opened before the run starts, so the absence of the message up to the fifth soul means
    // something.
    engine::LogCapture log;
    runFrames(1);
    ASSERT_TRUE(timer->soulActivated);
    ASSERT_NE(field(), nullptr) << "the force field goes on the body";
    // The fifth soul's wait ends at 13 s: each soul appears just after its time, never before.
    const std::vector<double> at{5, 7, 9, 11};
    double now = 0;
    for (size_t i = 0; i < at.size(); ++i) {
        // Looks 0.05 s before and 0.05 s after each time. For the first soul that is 4.95 s with
        // none and 5.05 s with one; the next wait is 7 - 5.05 - 0.05 = 1.9 s.
        runSeconds(at[i] - now - 0.05);
        EXPECT_EQ(souls(), static_cast<int>(i)) << at[i];
        runSeconds(0.1);
        EXPECT_EQ(souls(), static_cast<int>(i + 1)) << at[i];
        now = at[i] + 0.05;
    }
    EXPECT_FALSE(log.contains("Player Killed by Souls!"));
    // From 11.05 s this waits 2 s, to 13.05 s, just past the fifth soul.
    runSeconds(13 - now + 0.05);
    EXPECT_EQ(souls(), 5);
    EXPECT_TRUE(log.contains("Player Killed by Souls!"));
    EXPECT_EQ(timer->instantiatedSouls, 0);
    EXPECT_TRUE(timer->soulActivated) << "the run ended without light";
    // No second run while the first one's fatal state lasts.
    runSeconds(10);
    // A second run would have shown its first soul after 5 s, so ten quiet seconds are enough to
    // rule it out.
    EXPECT_EQ(souls(), 5);
}

TEST_F(NightTest, LightAtTwelveSecondsCancelsTheRunAndDarknessStartsAFreshOne) {
    nightMap();
    runFrames(1);
    runSeconds(12);
    // Souls have come at 5, 7, 9 and 11 s; the fifth is still a second away when the light comes
    // on.
    ASSERT_EQ(souls(), 4);
    G::torchIsOn = true;
    runFrames(1);
    EXPECT_FALSE(timer->soulActivated);
    EXPECT_EQ(timer->instantiatedSouls, 0);
    ASSERT_NE(field(), nullptr);
    // The field stays on the hero and is only disabled, which lets the next run switch the same
    // one on again.
    EXPECT_FALSE(field()->enabled()) << "the souls lose their pull";
    for (game::SoulHurt* soul : world().findAll<game::SoulHurt>()) {
        auto* p = soul->get<engine::Particles>();
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->trailLifetime, S::kCancelledTrailLifetime);
        EXPECT_FLOAT_EQ(p->trailRatio, S::kCancelledTrailRatio);
    }
    EXPECT_EQ(souls(), 4) << "cancelled souls are not destroyed";
    runSeconds(20);
    EXPECT_EQ(souls(), 4) << "no run while lit";
    G::torchIsOn = false;
    runFrames(1);
    EXPECT_TRUE(timer->soulActivated);
    EXPECT_TRUE(field()->enabled()) << "the same force field is switched on again";
    // With the one frame above this is still under the 5 s grace; the next 0.2 s crosses it.
    runSeconds(4.9);
    EXPECT_EQ(souls(), 4) << "a fresh run has its grace again";
    runSeconds(0.2);
    EXPECT_EQ(souls(), 5);
}

TEST_F(NightTest, AConversationHaltsTheRunWithoutCancellingItAndAFreshRunFollows) {
    nightMap();
    runFrames(1);
    runSeconds(7.1);
    ASSERT_EQ(souls(), 2);
    G::isSpeaking = true;
    // Long enough for the souls of 9, 11 and 13 s to have come if the run were still counting.
    runSeconds(10);
    EXPECT_FALSE(timer->soulActivated);
    EXPECT_EQ(souls(), 2);
    // This is what sets a halt apart from a cancel by light, which disables the field.
    EXPECT_TRUE(field()->enabled()) << "the souls keep their pull";
    G::isSpeaking = false;
    runFrames(1);
    EXPECT_TRUE(timer->soulActivated);
    runSeconds(4.9);
    EXPECT_EQ(souls(), 2);
    runSeconds(0.2);
    EXPECT_EQ(souls(), 3) << "the count starts from zero, with its grace";
}

TEST_F(NightTest, OffANightMapNoRunEverStarts) {
    nightMap(false);
    runSeconds(20);
    EXPECT_FALSE(timer->soulActivated);
    EXPECT_EQ(souls(), 0);
}

TEST_F(NightTest, LightZonesLightTheHeroWhileHeStandsInThemExceptAtACheckpoint) {
    struct Case {
        const char* tag;
        bool lit;
    };
    for (const Case& c : {Case{"Lights", true}, Case{"CheckPoint", false}}) {
        SCOPED_TRACE(c.tag);
        gamekit::resetGlobals();
        nightMap();
        engine::Object& z = zone({0, 0, 0}, c.tag);
        runFrames(4);
        EXPECT_EQ(G::playerIsIlluminated, c.lit);
        EXPECT_EQ(timer->soulActivated, !c.lit);
        // The zone moves instead of the hero, so he leaves it without changing place.
        z.setPosition({20, 0, 0});
        runFrames(4);
        EXPECT_FALSE(G::playerIsIlluminated);
        EXPECT_TRUE(timer->soulActivated) << "leaving the zone starts a run";
        world().destroyAll();
        runFrames(1);
    }
}

TEST_F(NightTest, BackgroundTorchesBurnAsTheirFlagSaysAndLeaveTheHerosTorchAlone) {
    // Both values of the hero's flag are tried, so a wall torch that wrote either true or false to
    // it would be caught.
    for (bool heroTorch : {false, true}) {
        SCOPED_TRACE(heroTorch);
        gamekit::resetGlobals();
        G::torchIsOn = heroTorch;
        engine::Object* lit = engine::instantiate(world(), "Hero/PlayerOneParent", engine::Vec3{50, 0, 0});
        (void)lit;
        auto& on = makeWith<game::BackgroundTorch>("WallTorchOn");
        on.isOn = true;
        auto& out = makeWith<game::BackgroundTorch>("WallTorchOut");
        runFrames(2);
        EXPECT_TRUE(on.lastState);
        EXPECT_FALSE(out.lastState);
        EXPECT_EQ(G::torchIsOn, heroTorch);
        on.isOn = false;
        runFrames(1);
        EXPECT_FALSE(on.lastState);
        EXPECT_EQ(G::torchIsOn, heroTorch);
        world().destroyAll();
        runFrames(1);
    }
}

TEST_F(NightTest, TheTrailLivesFiftySecondsPulsingDimAtNightAndBrightByDay) {
    struct Case {
        bool night;
        float max;
    };
    for (const Case& c : {Case{true, 0.3f}, Case{false, 2.0f}}) {
        SCOPED_TRACE(c.night);
        gamekit::resetGlobals();
        auto& gm = makeWith<game::GameManager>("GameManager");
        // The manager is there for its nightMode field; disabled, it does not run its own update.
        gm.setEnabled(false);
        gm.nightMode = c.night;
        engine::Object& o = make("Trail");
        auto& light = o.add<engine::Light>();
        o.add<game::LightTrail>();
        // The reference turns false when the trail is destroyed. The fade loop tests it before
        // reading light, which is a plain reference into that object.
        engine::Ref<engine::Object> trail(&o);
        float lo = 100, hi = -100;
        // 47 seconds at 60 frames a second, which ends before the fade is measured.
        for (int i = 0; i < 60 * 47; ++i) {
            runFrames(1);
            lo = std::min(lo, light.intensity);
            hi = std::max(hi, light.intensity);
        }
        EXPECT_GE(lo, 0.2f - 1e-4f);
        EXPECT_LE(hi, c.max + 1e-4f);
        // The pulse must also come near its top: above 0.25 at night and above 1.95 by day.
        EXPECT_GT(hi, c.max - 0.05f);
        // The fade: the last second never comes near the top.
        runSeconds(2.1);
        float fading = -1;
        for (int i = 0; i < 50 && trail; ++i) {
            fading = std::max(fading, light.intensity);
            runFrames(1);
        }
        // At night the limit is 0.18, below the pulse's floor of 0.2, so the fade has to leave the
        // pulsing range.
        EXPECT_LT(fading, 0.6f * c.max);
        runSeconds(1.5);
        EXPECT_FALSE(trail) << "gone after 50 s";
        world().destroyAll();
        runFrames(1);
    }
}

TEST_F(NightTest, EnteringTheDimmingZoneTwiceEndsBothDimmingsAtTheFaintGlow) {
    nightMap(false);
    auto& global = makeWith<engine::Light>("GlobalLight");
    global.intensity = 1;
    engine::Object& z = make("Dimming");
    z.setPosition({20, 0, 0});
    auto& box = z.add<engine::BoxCollider>();
    box.setSize({2, 2});
    box.setTrigger(true);
    auto& dim = z.add<game::LightIntensityController>();
    dim.globalLight = &global;
    // The zone is still away from the hero, so the starting intensity is recorded before any
    // dimming.
    runFrames(2);
    EXPECT_FLOAT_EQ(dim.initialIntensity, 1);
    z.setPosition({0, 0, 0});
    runSeconds(1);
    EXPECT_LT(global.intensity, 1);
    EXPECT_GT(global.intensity, game::LightIntensityController::kDimmed);
    // After one second the first dimming is only part way, so the second entry starts while it is
    // unfinished.
    z.setPosition({20, 0, 0});
    runFrames(3);
    z.setPosition({0, 0, 0});
    runSeconds(2.5);
    EXPECT_FLOAT_EQ(global.intensity, game::LightIntensityController::kDimmed);
    z.setPosition({20, 0, 0});
    runSeconds(3);
    EXPECT_FLOAT_EQ(global.intensity, game::LightIntensityController::kDimmed) << "the light is not brought back";
}

} // namespace
