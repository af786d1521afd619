// Checkpoints: fire bowls lit by hits, of which only the last burns, their flicker and their manners off
// the screen; the placed statue with its fifty seconds of light pulse, fade and blink, removed at once by
// an instant-death hazard; and the aura that follows the hero and pulses out.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/sound_source.hpp"
#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/flow/checkpoints/aura_move.hpp"
#include "game/flow/checkpoints/check_point.hpp"
#include "game/flow/checkpoints/ephemeral_check_point.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/presentation/audio/sound_manager.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The parts of one fire bowl.
struct Bowl {
    // These pointers do not own anything; they are valid only until the test destroys the bowl,
    // which takes its children with it.
    engine::Object* object = nullptr;
    game::CheckPoint* bowl = nullptr;
    engine::Object* flame = nullptr; // the first child, with the light
    engine::Light* light = nullptr;
    engine::Light* nightLight = nullptr;
    engine::Object* fire = nullptr;
    engine::Object* sparks = nullptr;
    engine::Particles* smoke = nullptr;
    engine::SoundSource* audio = nullptr;
};

// Base for the bowl, statue and aura tests. It provides a sound manager and a builder for complete
// bowls, and both are created staged: components, children and references are filled in first, and
// the commit then brings the finished object into the world, so its start-up code never meets a
// half-built one.
class CheckPointTest : public gamekit::GameTest {
protected:
    CheckPointTest() {
        engine::Object& soundObject = world().createStaged("SoundManager");
        sound = &soundObject.add<game::SoundManager>();
        // The only entry, so it has index 0, which cauldronPlaying relies on. It does not loop and
        // its clip lasts half a second, so a playing sound means that it was started recently.
        sound->sounds.push_back(
            {"fireCauldron", std::make_shared<engine::Clip>(engine::Clip{"fireCauldron", 0.5}), 1, 1, false, {}});
        world().commitStaged(soundObject);
    }

    // The entry is added without a sound source, so the pointer is tested before it is used.
    bool cauldronPlaying() const { return sound->sounds[0].source && sound->sounds[0].source->isPlaying(); }

    Bowl makeBowl(const std::string& name, engine::Vec3 at, engine::Object* section, bool lit = false) {
        Bowl b;
        engine::Object& o = world().createStaged(name, section);
        o.setTag("CheckPoint");
        o.setPosition(at);
        o.add<engine::SpriteView>();
        b.audio = &o.add<engine::SoundSource>();
        // A clip of 100 s cannot run out during a test, so silence always means that the bowl
        // stopped it.
        b.audio->clip = std::make_shared<engine::Clip>(engine::Clip{"fire", 100});
        // Has to be created before the other children, because the bowl takes its first child as
        // the flame.
        b.flame = &world().createStaged("Flame", &o);
        b.light = &b.flame->add<engine::Light>();
        b.flame->setOwnActive(false);
        engine::Object& night = world().createStaged("NightLight", &o);
        b.nightLight = &night.add<engine::Light>();
        night.setOwnActive(false);
        b.fire = &world().createStaged("FireBowlActive", &o);
        b.fire->add<engine::SpriteView>();
        b.fire->setOwnActive(false);
        b.sparks = &world().createStaged("Sparks", &o);
        b.sparks->setOwnActive(false);
        engine::Object& smoke = world().createStaged("Smoke", &o);
        b.smoke = &smoke.add<engine::Particles>();
        // The smoke is a single burst of one second, so a test can wait for it to die down and see
        // whether the bowl starts it again.
        b.smoke->looping = false;
        b.smoke->duration = 1;
        b.bowl = &o.add<game::CheckPoint>();
        // With lit set, the bowl wakes up as one that was lit earlier; whether it then burns
        // depends on G::lastCheckPoint.
        b.bowl->alreadyActivated = lit;
        b.bowl->secondLight2d = b.nightLight;
        b.bowl->fireBowlActive = b.fire;
        b.bowl->sparks = b.sparks;
        b.bowl->smokeEffect = b.smoke;
        world().commitStaged(o);
        b.object = &o;
        return b;
    }

    // A burning bowl must also be free of smoke; the smoke belongs to a lit bowl that is no longer
    // the last one.
    bool burning(const Bowl& b) const { return b.fire->ownActive() && b.flame->ownActive() && !b.smoke->isPlaying(); }

    game::SoundManager* sound = nullptr;
};

// --- Fire bowls -------------------------------------------------------------------------------------

TEST_F(CheckPointTest, LightingABowlMakesItTheRespawnPointAndPutsTheLastOneOut) {
    engine::Object& sectionA = make("SectionA");
    engine::Object& sectionB = make("SectionB");
    Bowl a = makeBowl("BowlA", {0, 0, 0}, &sectionA);
    Bowl b = makeBowl("BowlB", {30, 0, 0}, &sectionB);
    runFrames(1);
    EXPECT_FALSE(a.fire->ownActive());
    EXPECT_FALSE(a.smoke->isPlaying()) << "an unlit bowl does not smoke";

    // Called directly in place of a hit. The checks that follow run before another frame, so the
    // record, the flames and the sound must all change inside the call.
    a.bowl->ActivateCheckPoint();
    EXPECT_EQ(G::lastCheckPoint.get(), a.object);
    EXPECT_EQ(G::lastCheckPointMap.get(), &sectionA);
    EXPECT_TRUE(a.bowl->alreadyActivated);
    EXPECT_TRUE(burning(a));
    EXPECT_TRUE(a.sparks->ownActive());
    EXPECT_TRUE(a.audio->isPlaying());
    EXPECT_FALSE(a.nightLight->object().ownActive()) << "the night light is for night maps";
    runFrames(2);
    EXPECT_TRUE(burning(a));
    EXPECT_FALSE(cauldronPlaying());

    b.bowl->ActivateCheckPoint();
    EXPECT_EQ(G::lastCheckPoint.get(), b.object);
    EXPECT_EQ(G::lastCheckPointMap.get(), &sectionB);
    // The record moves to the second bowl at once, but the first is looked at only after an
    // update, in which it can find that it is no longer the last.
    runFrames(1);
    EXPECT_TRUE(burning(b));
    EXPECT_FALSE(a.fire->ownActive());
    EXPECT_FALSE(a.flame->ownActive());
    EXPECT_FALSE(a.sparks->ownActive());
    EXPECT_TRUE(a.smoke->isPlaying());
    EXPECT_FALSE(a.audio->isPlaying());
    EXPECT_TRUE(cauldronPlaying());

    // A lit bowl that is not the last one smokes again whenever its smoke has died down.
    sound->sounds[0].source->stop();
    // The burst lasts 1 s, so after 1.1 s the next one has just begun, and its half-second sound
    // is still playing when it is checked.
    runSeconds(1.1);
    EXPECT_TRUE(a.smoke->isPlaying());
    EXPECT_TRUE(cauldronPlaying());

    // Hit again, the first bowl burns once more and the smoke stops.
    a.bowl->ActivateCheckPoint();
    runFrames(1);
    EXPECT_TRUE(burning(a));
    EXPECT_TRUE(b.smoke->isPlaying());
}

TEST_F(CheckPointTest, ABowlCanRecordAnotherMapSectionThanItsParent) {
    engine::Object& parent = make("Parent");
    engine::Object& other = make("Other");
    Bowl a = makeBowl("Bowl", {0, 0, 0}, &parent);
    // Set before the bowl's first frame; when present, this section is recorded in place of the
    // parent.
    a.bowl->ManualLastCheckPointMap = &other;
    runFrames(1);
    a.bowl->ActivateCheckPoint();
    EXPECT_EQ(G::lastCheckPointMap.get(), &other);
}

TEST_F(CheckPointTest, HittingTheBurningLastBowlReplaysItsSoundAndKeepsIt) {
    Bowl a = makeBowl("Bowl", {0, 0, 0}, nullptr);
    runFrames(1);
    a.bowl->ActivateCheckPoint();
    // Without stopping the sound first, the check below would pass even if the second hit did
    // nothing.
    a.audio->stop();
    a.bowl->ActivateCheckPoint();
    EXPECT_TRUE(a.audio->isPlaying());
    EXPECT_EQ(G::lastCheckPoint.get(), a.object);
    runFrames(1);
    EXPECT_TRUE(burning(a));
}

TEST_F(CheckPointTest, TheFlameFlickersWithinItsBoundsEveryTenthOfASecond) {
    struct Draw {
        const char* name;
        float real;
        int inner;
        int outer;
        float expectIntensity;
        float expectInner;
        float expectOuter;
    };
    // Scripted draws are clamped into the asked ranges: this shows where the ranges end.
    const std::vector<Draw> draws = {
        {"lowest", -10, -1000, -1000, 0.8f, 78, 140},
        {"highest", 10, 1000, 1000, 1.74f, 118, 198},
        {"inside", 1.2f, 100, 150, 1.2f, 100, 150},
    };
    Bowl a = makeBowl("Bowl", {0, 0, 0}, nullptr);
    runFrames(1);
    for (const Draw& d : draws) {
        SCOPED_TRACE(d.name);
        engine::Random::global().scriptReals({d.real});
        // The order matters: the flicker draws the inner angle first and the outer one second.
        engine::Random::global().scriptIntegers({d.inner, d.outer});
        a.bowl->CandleLight();
        EXPECT_FLOAT_EQ(a.light->intensity, d.expectIntensity);
        EXPECT_FLOAT_EQ(a.light->innerSpotAngle, d.expectInner);
        EXPECT_FLOAT_EQ(a.light->outerSpotAngle, d.expectOuter);
        EXPECT_FLOAT_EQ(a.nightLight->intensity, d.expectIntensity);
        // The night light shares the draw and is 80 degrees wider, so an inner angle of 78 becomes
        // 158 and an outer angle of 140 becomes 220.
        EXPECT_FLOAT_EQ(a.nightLight->innerSpotAngle, d.expectInner + 80);
        EXPECT_FLOAT_EQ(a.nightLight->outerSpotAngle, d.expectOuter + 80);
    }

    // No flicker can produce -1, so the value shows whether one has happened yet.
    a.light->intensity = -1;
    a.bowl->ActivateCheckPoint();
    runSeconds(0.05);
    EXPECT_FLOAT_EQ(a.light->intensity, -1) << "the first flicker comes after a tenth of a second";
    runSeconds(0.1);
    EXPECT_GE(a.light->intensity, 0.8f);
    EXPECT_LE(a.light->intensity, 1.74f);
    // Each flicker has to schedule the next one, otherwise the light would freeze after the first.
    EXPECT_TRUE(a.bowl->hasPendingCall("CandleLight"));
}

TEST_F(CheckPointTest, ALitBowlBurnsFromTheStartWhenItIsTheLastAndGoesOutOtherwise) {
    struct Case {
        const char* name;
        bool night;
        bool last;
    };
    for (const Case& c :
         std::vector<Case>{{"day", false, true}, {"night", true, true}, {"not the last", false, false}}) {
        SCOPED_TRACE(c.name);
        G::nightMode = c.night;
        Bowl a = makeBowl(c.name, {0, 0, 0}, nullptr, true);
        // The bowl's address is known only after it is built, so the record is written here, still
        // before the first frame in which the bowl decides between burning and smoking.
        G::lastCheckPoint = c.last ? a.object : nullptr;
        runFrames(1);
        EXPECT_EQ(burning(a), c.last);
        EXPECT_EQ(a.nightLight->object().ownActive(), c.night && c.last);
        EXPECT_EQ(a.smoke->isPlaying(), !c.last);
        world().destroy(a.object);
        runFrames(1);
    }
}

TEST_F(CheckPointTest, OffTheScreenADayBowlSwitchesItsLightAndSoundOffAndANightBowlKeepsThem) {
    for (bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        G::nightMode = night;
        engine::Object& cameraObject = make("Camera");
        cameraObject.add<engine::Camera>();
        Bowl a = makeBowl("Bowl", {0, 0, 0}, nullptr);
        runFrames(1);
        a.bowl->ActivateCheckPoint();
        runFrames(1);
        ASSERT_TRUE(burning(a));

        // 100 units away the bowl at the origin is outside the camera's view.
        cameraObject.setPosition({100, 0, 0});
        runFrames(1);
        EXPECT_EQ(a.flame->ownActive(), night);
        EXPECT_EQ(a.audio->isPlaying(), night);

        cameraObject.setPosition({0, 0, 0});
        runFrames(1);
        EXPECT_TRUE(burning(a)) << "back on the screen the last bowl burns again";
        EXPECT_TRUE(a.sparks->ownActive());
        EXPECT_TRUE(a.audio->isPlaying());

        world().destroy(&cameraObject);
        world().destroy(a.object);
        // The record is global, so it is cleared along with the bowl; the night pass must not
        // begin with the day pass's checkpoint.
        G::lastCheckPoint.reset();
        runFrames(1);
    }
}

// --- The placed statue ------------------------------------------------------------------------------

class StatueTest : public CheckPointTest {
protected:
    // The members light, picture and statue are overwritten on each call, so a test that places a
    // second statue has to save the first pointer beforehand.
    game::EphemeralCheckPoint& placeStatue(engine::Vec3 at = {3, 1, 0}) {
        engine::Object& o = world().createStaged("Statue");
        o.setPosition(at);
        light = &o.add<engine::Light>();
        picture = &o.add<engine::SpriteView>();
        auto& s = o.add<game::EphemeralCheckPoint>();
        // The template holds nothing but the AuraMove component, so these tests look only at
        // whether the aura exists and not at its particles.
        s.aura = gamekit::templateFrom(R"({ "name": "Aura", "components": [ { "type": "AuraMove" } ] })", "Test/Aura");
        // Limits the statue's search for hazards to one layer, which the hazard test uses to show
        // that a deadly object on another layer is ignored.
        s.checkLayers = engine::Layers::mask({"Traps"});
        world().commitStaged(o);
        statue = &o;
        return s;
    }

    engine::Object* statue = nullptr;
    engine::Light* light = nullptr;
    engine::SpriteView* picture = nullptr;
};

TEST_F(StatueTest, PlacedItBecomesTheCheckpointInItsMapSectionWithItsAura) {
    engine::Object& section = make("Section");
    G::currentMapSection = &section;
    game::EphemeralCheckPoint& s = placeStatue();
    runFrames(1);
    EXPECT_EQ(statue->parent(), &section);
    // The statue is created without a parent and moves under the section in its first frame; its
    // place in the world must not change when that happens.
    EXPECT_EQ(statue->position(), (engine::Vec3{3, 1, 0}));
    EXPECT_EQ(G::ephemeralCheckpoint.get(), statue);
    EXPECT_TRUE(G::ephemeralCheckpointEnabled);
    ASSERT_TRUE(s.auraInst);
    EXPECT_TRUE(s.auraInst->get<game::AuraMove>());
    EXPECT_FLOAT_EQ(s.initialTimeAlive, 50);
    // These are seconds left, not seconds passed: the life counts down from 50, so the light's
    // fade starts after 50 - 48 = 2 s and the blinking after 50 - 18 = 32 s.
    EXPECT_FLOAT_EQ(s.fadeStartTime, 48);
    EXPECT_FLOAT_EQ(s.spriteBlinkStartTime, 18);
    EXPECT_EQ(s.checkpointLight.get(), light);
    EXPECT_EQ(s.spriteRenderer.get(), picture);
}

TEST_F(StatueTest, PlacedWithoutAMapSectionItLogsAndStillWorks) {
    engine::LogCapture log;
    placeStatue();
    runFrames(1);
    bool logged = false;
    // The whole text is compared, not a part of it, so changing the message means changing this
    // test.
    for (const engine::LogLine& l : log.lines())
        logged = logged || l.text == "No map section found";
    EXPECT_TRUE(logged);
    EXPECT_EQ(statue->parent(), nullptr);
    EXPECT_TRUE(G::ephemeralCheckpointEnabled);
}

TEST_F(StatueTest, ItLivesFiftySecondsPulsingFadingAndBlinking) {
    struct Moment {
        double elapsed;
        float frequency; // 0: not checked
        bool blinking;
        float maxIntensity;
    };
    // The pulse eases from 1.5 Hz to 0.2 Hz over the two seconds before the fade starts, then pulses
    // at 1.5 Hz while the light fades out, and it is out with two seconds left.
    const std::vector<Moment> moments = {
        {0.5, 1.175f, false, 0.9f}, {1.0, 0.85f, false, 0.9f}, {10, 1.5f, false, 0.9f},  {31.5, 1.5f, false, 0.9f},
        {32.5, 1.5f, true, 0.9f},   {48.5, 1.5f, true, 0.0f},  {49.9, 1.5f, true, 0.0f},
    };
    game::EphemeralCheckPoint& s = placeStatue();
    // The raw pointer would dangle once the statue has removed itself; the Ref can still be asked
    // afterwards.
    engine::Ref<engine::Object> statueRef = statue;
    runFrames(1);
    double elapsed = 0;
    float lowestAlpha = 1;
    for (const Moment& m : moments) {
        SCOPED_TRACE("at " + std::to_string(m.elapsed) + " s");
        // Sixtieths added up many times are not exact, and the small allowance keeps rounding from
        // adding a frame at a moment already reached.
        while (elapsed < m.elapsed - 1e-9) {
            runFrames(1);
            elapsed += 1.0 / 60;
            // Sampled in every frame, because the few moments of the table could all fall where
            // the picture happens to be opaque.
            if (picture->color.a < lowestAlpha) lowestAlpha = picture->color.a;
        }
        ASSERT_TRUE(statueRef);
        EXPECT_NEAR(s.lightBlinkFrequency, m.frequency, 0.03f);
        EXPECT_EQ(s.spriteFadeStarted, m.blinking);
        EXPECT_GE(light->intensity, 0.0f);
        EXPECT_LE(light->intensity, m.maxIntensity + 1e-6f);
        EXPECT_TRUE(G::ephemeralCheckpointEnabled);
    }
    EXPECT_LT(lowestAlpha, 0.5f) << "the picture blinked";
    // Takes the total from 49.9 to about 50.1 s, just past the end of the statue's life.
    runSeconds(0.2);
    EXPECT_FALSE(statueRef) << "gone after fifty seconds";
    EXPECT_FALSE(G::ephemeralCheckpointEnabled);
    EXPECT_FALSE(G::ephemeralCheckpoint);
}

TEST_F(StatueTest, ItsAuraOutlivesAStatueThatGoesEarly) {
    game::EphemeralCheckPoint& s = placeStatue();
    // Shortens the remaining life to five seconds, far less than the aura's own, so the two ends
    // can be told apart.
    s.timeAlive = 5;
    engine::Ref<engine::Object> statueRef = statue;
    runFrames(1);
    // Copied while the statue exists, since the component that holds the aura is destroyed
    // together with it.
    engine::Ref<engine::Object> aura = s.auraInst;
    runSeconds(5.1);
    EXPECT_FALSE(statueRef);
    EXPECT_TRUE(aura) << "the aura lives on to its own end";
}

TEST_F(StatueTest, ThePictureBlinksByFadingOutAndIn) {
    game::EphemeralCheckPoint& s = placeStatue();
    runFrames(1);
    // Leaves 18.01 s of life. Two frames take away about 0.033 s, which passes the limit of 18 and
    // starts the blinking.
    s.timeAlive = s.spriteBlinkStartTime + 0.01f;
    runFrames(2);
    ASSERT_TRUE(s.spriteFadeStarted);
    EXPECT_LT(picture->color.a, 1.0f);
    EXPECT_TRUE(s.fadingOut);
    runSeconds(1.0);
    EXPECT_FALSE(s.fadingOut) << "faded out in one second";
    EXPECT_LE(s.alpha, 0.05f);
    // The direction has already reversed, so 0.4 s is enough to lift the alpha from the bottom
    // without waiting for a whole cycle.
    runSeconds(0.4);
    EXPECT_GT(s.alpha, 0.0f) << "fading in again";
    EXPECT_FLOAT_EQ(picture->color.a, s.alpha);
}

TEST_F(StatueTest, AnInstantDeathHazardRemovesItAndItsAuraAtOnce) {
    struct Case {
        const char* name;
        bool instantDeath;
        bool evenGod;
        const char* layer;
        bool removed;
    };
    const std::vector<Case> cases = {
        {"lava or death line", true, false, "Traps", true},
        {"kills even in god mode", false, true, "Traps", true},
        {"ordinary harm", false, false, "Traps", false},
        {"on another layer", true, false, "Default", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::EphemeralCheckPoint& s = placeStatue();
        engine::Ref<engine::Object> statueRef = statue;
        runFrames(1);
        engine::Ref<engine::Object> aura = s.auraInst;
        engine::Object& hazard = make("Lava");
        hazard.setLayer(engine::Layers::index(c.layer));
        // With a width of 0.4 the box reaches from 3.3 to 3.7, so its near side is 0.3 units from
        // the statue's centre at 3.
        hazard.setPosition({3.5f, 1, 0});
        hazard.add<engine::BoxCollider>().setSize({0.4f, 0.4f});
        auto& hurt = hazard.add<game::HurtPlayer>();
        hurt.instantDeath = c.instantDeath;
        hurt.instantDeathEvenGod = c.evenGod;
        runFrames(2);
        EXPECT_EQ(!statueRef, c.removed);
        // Here the aura goes with the statue, unlike at the end of the statue's time, when it is
        // left to live on.
        EXPECT_EQ(!aura, c.removed);
        EXPECT_EQ(G::ephemeralCheckpointEnabled, !c.removed);
        if (statueRef) world().destroy(statueRef.get());
        // The aura is an object of its own, so destroying a surviving statue would leave it behind
        // for the next case.
        if (aura) world().destroy(aura.get());
        world().destroy(&hazard);
        runFrames(1);
    }
}

TEST_F(StatueTest, ItStaysTheCheckpointWhileItsSectionIsSwitchedOff) {
    engine::Object& section = make("Section");
    G::currentMapSection = &section;
    placeStatue();
    runFrames(1);
    // The statue is a child of the section and is switched off with it. Being inactive must not
    // count as being gone; only the destruction further down may clear the record.
    section.setOwnActive(false);
    runFrames(1);
    EXPECT_TRUE(G::ephemeralCheckpointEnabled);
    EXPECT_EQ(G::ephemeralCheckpoint.get(), statue);
    section.setOwnActive(true);
    world().destroy(statue);
    runFrames(1);
    EXPECT_FALSE(G::ephemeralCheckpointEnabled);
}

TEST_F(StatueTest, AnOlderStatueGoingLeavesTheNewerOneTheCheckpoint) {
    placeStatue({1, 0, 0});
    // Saved here because the next call to placeStatue overwrites the member.
    engine::Object* older = statue;
    runFrames(1);
    placeStatue({9, 0, 0});
    engine::Object* newer = statue;
    runFrames(1);
    // A statue that goes may clear the global record only while the record still points to itself;
    // here it already names the newer one.
    world().destroy(older);
    runFrames(1);
    EXPECT_TRUE(G::ephemeralCheckpointEnabled);
    EXPECT_EQ(G::ephemeralCheckpoint.get(), newer);
}

// --- The aura ---------------------------------------------------------------------------------------

class AuraTest : public CheckPointTest {
protected:
    AuraTest() {
        controller = &makeWith<game::PlayersController>("PlayersController");
        // Keeps the controller's own updates from changing isSwimming, which a test sets by hand.
        controller->setEnabled(false);
        hero = &make("PlayerOneParent");
        hero->setPosition({2, 3, 0});
        hero->add<game::PlayerOneScript>();
    }

    game::AuraMove& makeAura(bool withGradient) {
        engine::Object& o = world().createStaged("Aura");
        particles = &o.add<engine::Particles>();
        if (withGradient) {
            // The gradient has to be in place before the commit, since the aura picks it up when
            // it starts. The alphas 1, 0.6 and 0.2 all differ, so it shows whether each key is
            // scaled by its own share.
            particles->colorOverLifetimeEnabled = true;
            particles->colorOverLifetime =
                engine::Gradient({{0, 1, 0.5f, 0}, {1, 0, 0, 1}}, {{0, 1.0f}, {0.5f, 0.6f}, {1, 0.2f}});
        }
        auto& a = o.add<game::AuraMove>();
        world().commitStaged(o);
        aura = &o;
        return a;
    }

    std::vector<float> alphas() const {
        std::vector<float> out;
        // Throws std::bad_any_cast when the particles hold no gradient, so this works only after
        // makeAura(true).
        const auto gradient = std::any_cast<engine::Gradient>(particles->colorOverLifetime);
        for (const engine::GradientAlphaKey& k : gradient.alphaKeys())
            out.push_back(k.alpha);
        return out;
    }

    game::PlayersController* controller = nullptr;
    engine::Object* hero = nullptr;
    engine::Object* aura = nullptr;
    engine::Particles* particles = nullptr;
};

TEST_F(AuraTest, ItFollowsTheHeroHalfAUnitAboveUnlessHeSwims) {
    makeAura(false);
    runFrames(1);
    EXPECT_EQ(aura->position(), (engine::Vec3{2, 3.5f, 0}));
    hero->setPosition({-4, 1, 2});
    controller->isSwimming = true;
    runFrames(1);
    // The hero is at z 2 but the aura stays at z 0: it follows him in x and y only. Without the
    // swimming flag its y would be 1.5.
    EXPECT_EQ(aura->position(), (engine::Vec3{-4, 1, 0}));
}

TEST_F(AuraTest, InItsLastTenSecondsItsParticlesPulseOutThenItGoes) {
    game::AuraMove& a = makeAura(true);
    engine::Ref<engine::Object> auraRef = aura;
    runFrames(1);
    ASSERT_TRUE(a.colorOverLifetime);
    // Together with the first frame this is just short of 40 s, the last moment at which the
    // alphas must still be untouched.
    runSeconds(39.9);
    EXPECT_FALSE(a.isFading);
    EXPECT_EQ(alphas(), (std::vector<float>{1.0f, 0.6f, 0.2f}));

    // Half a second into the fade the triangle wave stands at one half, a full second in at one.
    struct Moment {
        double at;
        float factor;
    };
    // Counts the first frame as well, so that the table's times are measured from the aura's
    // start.
    double now = 39.9 + 1.0 / 60;
    for (const Moment& m : std::vector<Moment>{{40.5, 0.5f}, {41.0, 1.0f}, {41.5, 0.5f}, {42.0, 0.0f}}) {
        SCOPED_TRACE(m.at);
        runSeconds(m.at - now);
        now = m.at;
        EXPECT_TRUE(a.isFading);
        std::vector<float> got = alphas();
        ASSERT_EQ(got.size(), 3u);
        // Within a frame of the moment; every key keeps its share of the original alpha.
        EXPECT_NEAR(got[0], 1.0f * m.factor, 0.04f);
        EXPECT_NEAR(got[1], 0.6f * m.factor, 0.03f);
        EXPECT_NEAR(got[2], 0.2f * m.factor, 0.01f);
        // Near 42 s the wave reaches zero, and the ratio of two keys cannot be formed there.
        if (got[0] > 0) {
            EXPECT_NEAR(got[1] / got[0], 0.6f, 1e-4f);
        }
    }
    EXPECT_TRUE(particles->isPlaying());
    // Takes the total from 42 to 50.1 s, just past the end of the aura's life.
    runSeconds(8.1);
    EXPECT_FALSE(auraRef) << "gone after fifty seconds";
}

} // namespace
