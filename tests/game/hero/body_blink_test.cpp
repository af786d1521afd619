// The hero body's hurt blink, helmet and armour, and what a new body takes over from the one before.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/game/kit/body_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// The whole line must match exactly, so a message with extra text around it does not count, while
// one match among many lines is enough.
bool logged(const engine::LogCapture& log, const std::string& text) {
    for (const engine::LogLine& l : log.lines())
        if (l.text == text) return true;
    return false;
}

class BodyBlink : public bodykit::BodyTest {
protected:
    // Each call builds a new object, so the test that calls this twice has two separate sources of
    // harm. Its x of 1 matters because a hit may push the hero.
    engine::Object& thing() {
        engine::Object& o = make("Thing");
        o.setTag("Hurt");
        o.setPosition({1, 0, 0});
        o.add<game::HurtPlayer>().DamagePoints = 1;
        return o;
    }
    double now() { return app.clock().gameTime(); }
    // Frames until the blink is over; the game time it lasted.
    double blinkLength(double start) {
        // The cap of 600 frames, ten seconds at 60 frames a second, makes a blink that never ends
        // fail the caller's length check instead of hanging the run.
        for (int i = 0; i < 600 && G::playerIsBlinking; ++i)
            runFrames(1);
        // The caller passes the time of the hit, so frames it ran before calling this count
        // towards the length too.
        return now() - start;
    }
};

TEST_F(BodyBlink, LastsItsLengthOnFootOrOnTheTrolleyAndNoHitLandsMeanwhile) {
    struct Case {
        const char* name;
        bool onTrolley;
        float normal;
        float trolley;
        double expected;
    };
    // Both lengths are set in each row and always differ, so picking the wrong one shows up. The
    // third row halves the normal length to prove that the field is read, not a fixed second.
    const std::vector<Case> cases = {
        {"on foot", false, 1.0f, 0.4f, 1.0},
        {"on the trolley", true, 1.0f, 0.4f, 0.4},
        {"on foot, tuned", false, 0.5f, 0.4f, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags in G are static and outlive the hero, so without the reset the trolley flag of
        // the second case could leak into the third.
        gamekit::resetGlobals();
        if (globals) globals->playerHealth = 3; // every case starts fully armoured
        bodykit::Hero hero = makeHero();
        hero.body->spriteBlinkingTotalDurationNormal = c.normal;
        hero.body->spriteBlinkingTotalDurationOnTrolley = c.trolley;
        runFrames(1);
        G::playerOnTrolley = c.onTrolley;
        // Taken before the hit, so the measured length covers the half run below as well as the
        // frames counted by blinkLength.
        double start = now();
        hero.body->HurtControl(thing());
        ASSERT_TRUE(G::playerIsBlinking);

        // Stops in the middle of the blink: after 0.5, 0.2 and 0.25 seconds in the three cases.
        runSeconds(c.expected / 2);
        EXPECT_FALSE(hero.body->canReciveDamage);
        G::alreadyHurt = false; // even a fresh judgement finds the blink and does nothing
        // Zeroed so that a push from the second hit would be visible; the force left by the first
        // hit would hide it.
        controller->newForce = {};
        hero.body->CheckHurtControl(thing());
        EXPECT_EQ(controller->newForce, engine::Vec2{});
        // Raised again so that the later check for false proves the end of the blink clears it,
        // and not the line above.
        G::alreadyHurt = true;

        // Two frames of slack, about 0.033 seconds, because the end can only be noticed on a frame
        // boundary.
        EXPECT_NEAR(blinkLength(start), c.expected, 2.0 / 60);
        EXPECT_TRUE(hero.body->canReciveDamage);
        EXPECT_FALSE(G::alreadyHurt);
        EXPECT_FALSE(controller->isHurt);
        EXPECT_FALSE(hero.body->startBlinking);
        EXPECT_TRUE(hero.feet->ownActive());
        EXPECT_TRUE(hero.torso->enabled());
        EXPECT_TRUE(hero.legs->enabled());
        world().destroy(hero.object);
        runFrames(1);
    }
}

TEST_F(BodyBlink, SpritesFlashEveryTenthOfASecond) {
    bodykit::Hero hero = makeHero();
    runFrames(1);
    hero.body->HurtControl(thing());
    std::vector<double> toggles;
    // Only changes are recorded, so this starts from the state right after the hit and a sprite
    // that stays as it was adds nothing.
    bool shown = hero.torso->enabled();
    while (G::playerIsBlinking) {
        runFrames(1);
        if (hero.torso->enabled() != shown) {
            shown = hero.torso->enabled();
            toggles.push_back(now());
        }
    }
    // Eight changes a tenth apart span at least 0.7 seconds, enough to tell a steady flash from
    // one or two stray switches.
    ASSERT_GE(toggles.size(), 8u);
    // Between toggles inside the blink a tenth of a second, to within one frame.
    for (size_t i = 1; i + 1 < toggles.size(); ++i)
        EXPECT_NEAR(toggles[i] - toggles[i - 1], 0.1, 1.5 / 60);
    EXPECT_TRUE(shown);
}

TEST_F(BodyBlink, HelmetSpriteStaysHiddenOnceTheHelmetIsGone) {
    for (bool helmetOn : {true, false}) {
        SCOPED_TRACE(helmetOn ? "helmet on" : "helmet lost");
        gamekit::resetGlobals();
        G::godMode = true; // the hit only blinks, so it does not itself take the helmet
        bodykit::Hero hero = makeHero();
        runFrames(1);
        if (!helmetOn) hero.body->LoseHelmet();
        hero.body->HurtControl(thing());
        // The helmet can be hidden by disabling its sprite or by deactivating its object or a
        // parent, so both must be on for it to count as shown.
        auto shown = [&] { return hero.helmetSprite->enabled() && hero.helmetSprite->object().activeInTree(); };
        bool helmetEverShown = false;
        while (G::playerIsBlinking) {
            runFrames(1);
            // Latched over the whole blink: a flashing helmet is off on some frames, so a single
            // look could miss it, and a lost helmet must not appear on even one frame.
            helmetEverShown = helmetEverShown || shown();
        }
        EXPECT_EQ(helmetEverShown, helmetOn);
        EXPECT_EQ(shown(), helmetOn);
        world().destroy(hero.object);
        runFrames(1);
    }
}

TEST_F(BodyBlink, OnlyWhatIsShownWhenTheBlinkStartsFlashes) {
    bodykit::Hero hero = makeHero();
    runFrames(1);
    // Switched off before the hit, since what flashes is settled when the blink starts. The checks
    // then cover both the flashing and the restoring at the end, either of which could wrongly
    // show the legs.
    hero.legs->setEnabled(false);
    hero.body->HurtControl(thing());
    while (G::playerIsBlinking) {
        runFrames(1);
        EXPECT_FALSE(hero.legs->enabled());
    }
    EXPECT_FALSE(hero.legs->enabled());
    EXPECT_TRUE(hero.torso->enabled());
}

TEST_F(BodyBlink, ElectrocutionPaintsTheBlinkAndTheDefaultReturnsAfterIt) {
    bodykit::Hero hero = makeHero();
    auto electric = std::make_shared<engine::Material>("Electrified");
    auto plain = std::make_shared<engine::Material>("SpriteDefault");
    // Two distinct materials are handed over before the first frame and later compared by pointer,
    // so the torso must hold these very objects.
    hero.body->electrifiedMaterial = electric;
    hero.body->defaultMaterial = plain;
    runFrames(1);
    hero.body->SetElectrified(true);
    EXPECT_TRUE(hero.body->GetElectrified());
    hero.body->HurtControl(thing());
    // Nine frames at 60 a second, which is past the first flash at a tenth and well before the
    // blink is over.
    runSeconds(0.15);
    EXPECT_EQ(hero.torso->material, electric);
    EXPECT_TRUE(hero.body->wasElectrified);
    while (G::playerIsBlinking)
        runFrames(1);
    EXPECT_EQ(hero.torso->material, plain);
    EXPECT_FALSE(hero.body->isElectrified);
    EXPECT_FALSE(hero.body->wasElectrified);
}

TEST_F(BodyBlink, DeadHeroDoesNotBlink) {
    // Set before the hero is made because a new body copies its health from the globals when it
    // starts.
    globals->playerHealth = 0;
    bodykit::Hero hero = makeHero();
    runFrames(1);
    hero.body->HurtControl(thing());
    runSeconds(0.3);
    EXPECT_FALSE(G::playerIsBlinking);
    EXPECT_TRUE(hero.torso->enabled());
}

TEST_F(BodyBlink, BlinkBeforeTheBodyStartedOnlyWarns) {
    engine::LogCapture log;
    bodykit::Hero hero = makeHero();
    // No frame has run since makeHero, so the body has not started and has no sprites gathered.
    // The call must warn and leave the list empty.
    hero.body->SpriteBlinkingEffect();
    EXPECT_TRUE(logged(log, "CheckCurrentActiveSprites called before initialization."));
    EXPECT_TRUE(hero.body->spritesThatHasToBlinkList.empty());
}

TEST_F(BodyBlink, TrolleyPartsAddedToTheBodyBlinkButNotTheCabin) {
    bodykit::Hero hero = makeHero();
    engine::Object& trolley = make("Trolley");
    engine::SpriteView& wheel = spriteOn(make("Wheel", &trolley));
    // Wheel and cabin are built and added in the same way under the same parent, so the cabin's
    // exemption can only come from its name.
    engine::SpriteView& cabin = spriteOn(make("TrolleyCabin", &trolley));
    runFrames(1);
    hero.body->AddSpriteRenderer(wheel);
    hero.body->AddSpriteRenderer(cabin);
    G::playerOnTrolley = true;
    hero.body->HurtControl(thing());
    // Latched for the same reason as the helmet: one hidden frame is enough to prove a flash, and
    // enough to fail the cabin.
    bool wheelHidden = false, cabinHidden = false;
    while (G::playerIsBlinking) {
        runFrames(1);
        wheelHidden = wheelHidden || !wheel.enabled();
        cabinHidden = cabinHidden || !cabin.enabled();
    }
    EXPECT_TRUE(wheelHidden);
    EXPECT_FALSE(cabinHidden);
}

// --- A new body ---

TEST_F(BodyBlink, ArmourlessBodyInheritsTheBlinkAndTheArmouredOneStartsClean) {
    struct Case {
        const char* name;
        bool naked;
        bool previousWasBlinking;
        bool blinks;
        bool alreadyHurt;
    };
    const std::vector<Case> cases = {
        {"armourless after a blinking body", true, true, true, true},
        {"armourless after a calm body", true, false, false, false},
        {"armoured after a blinking body", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gamekit::resetGlobals();
        // These stand for what the previous body left behind, so they must be in place before the
        // new one is made.
        G::playerIsBlinking = c.previousWasBlinking;
        G::alreadyHurt = c.previousWasBlinking;
        bodykit::Hero hero = makeHero({.facingRight = true, .naked = c.naked});
        runFrames(2);
        EXPECT_EQ(hero.body->startBlinking, c.blinks);
        // The global blink flag is compared for the armourless rows alone; the armoured row is
        // judged by startBlinking and alreadyHurt.
        if (c.naked) {
            EXPECT_EQ(G::playerIsBlinking, c.blinks);
        }
        EXPECT_EQ(G::alreadyHurt, c.alreadyHurt);
        EXPECT_EQ(hero.body->isWearingHelmet, !c.naked);
        if (c.blinks) {
            // The new body blinks its own full length and then takes hits again.
            runSeconds(1.05);
            EXPECT_FALSE(G::playerIsBlinking);
            EXPECT_FALSE(G::alreadyHurt);
            EXPECT_TRUE(hero.body->canReciveDamage);
        }
        world().destroy(hero.object);
        runFrames(1);
    }
}

TEST_F(BodyBlink, ArmourlessBodyFacesTheControllersWay) {
    for (bool right : {true, false}) {
        bodykit::Hero hero = makeHero({.facingRight = right, .naked = true});
        // A starting x of 3 is neither expected result, so 1 or -1 can only come from the body
        // setting it. Facing right gives -1, facing left gives 1.
        hero.object->setLocalScale({3, 1, 1});
        runFrames(1);
        EXPECT_EQ(hero.object->localScale().x, right ? -1.0f : 1.0f);
        world().destroy(hero.object);
        runFrames(1);
    }
}

TEST_F(BodyBlink, ArmourlessBodyPutsTheBareHammerInItsHand) {
    bodykit::Hero hero = makeHero({.naked = true});
    // The template keeps the hammer-in-hand sprite at child path 0,1,0,3,0,4.
    engine::Object* o = hero.sprites;
    // The walk starts at hero.sprites, which already stands for the leading 0 of the path, so only
    // the five later indices are listed.
    const int path[] = {1, 0, 3, 0, 4};
    for (int index : path) {
        // Fills in missing siblings until the index exists: for index 3 under an empty parent it
        // makes four parts, numbered 0 to 3.
        while (o->numChildren() <= index)
            make("Part", o);
        o = o->child(index);
    }
    engine::SpriteView& hammer = spriteOn(*o);
    auto bare = std::make_shared<engine::Sprite>("bareHammer");
    hero.body->nakedHammerinHand = bare;
    runFrames(1);
    EXPECT_EQ(hammer.sprite, bare);
}

TEST_F(BodyBlink, NewBodyEndsTheDeathAndTakesHealthAndStompDamage) {
    G::playerIsDead = true;
    G::playerHasToRespawn = true;
    G::playerIsDeadOnGodMode = true;
    G::lavaDead = true;
    controller->attackDamage = 7;
    globals->playerHealth = 2;
    bodykit::Hero hero = makeHero();
    // Checked before any frame runs, so these two flags must fall as the body is made. The other
    // two are only looked at after its first frame.
    EXPECT_FALSE(G::playerIsDead);
    EXPECT_FALSE(G::playerHasToRespawn);
    runFrames(1);
    EXPECT_FALSE(G::playerIsDeadOnGodMode);
    EXPECT_FALSE(G::lavaDead);
    EXPECT_EQ(hero.body->playerHealth, 2);
    EXPECT_EQ(hero.body->attackDamage, 7);
}

TEST_F(BodyBlink, EverlastingEquipmentIsOwnedAgain) {
    G::everlastingSword = true;
    G::everlastingShield = true;
    makeHero();
    runFrames(1);
    EXPECT_TRUE(G::hasSword);
    EXPECT_TRUE(G::hasShield);
    // No everlasting flag was raised for the lamp or the hammer, so neither may come along with
    // the sword and shield.
    EXPECT_FALSE(G::hasLamp);
    EXPECT_FALSE(G::hasHammer);
}

TEST_F(BodyBlink, TriggerCapsuleTurnsSolidAfterATenthOfASecond) {
    bodykit::Hero hero = makeHero();
    auto* capsule = hero.object->get<engine::CapsuleCollider>();
    capsule->setTrigger(true);
    runFrames(1);
    // One frame is about 0.017 seconds, still short of the tenth. The further 0.12 brings the
    // total to about 0.137, just past it.
    EXPECT_TRUE(capsule->isTrigger());
    runSeconds(0.12);
    EXPECT_FALSE(capsule->isTrigger());
}

// --- Helmet and armour ---

TEST_F(BodyBlink, LostHelmetAndArmourFallWhereTheBodyIs) {
    bodykit::Hero hero = makeHero({.position = {2, 3, 0}});
    hero.body->helmet = gamekit::templateFrom(R"({"name": "LooseHelmet"})", "Test/LooseHelmet");
    hero.body->brokeArmour = {gamekit::templateFrom(R"({"name": "Plate"})", "Test/Plate"),
                              gamekit::templateFrom(R"({"name": "Boot"})", "Test/Boot")};
    runFrames(1);
    hero.body->LoseHelmet();
    hero.body->LoseArmour();
    engine::Object* loose = world().findByName("LooseHelmet(Clone)");
    ASSERT_NE(loose, nullptr);
    // The helmet appears half a unit above the body, 3 + 0.5 = 3.5, while the armour pieces appear
    // at the body's own position. No frame runs in between, so nothing has moved yet.
    EXPECT_EQ(loose->position(), (engine::Vec3{2, 3.5f, 0}));
    for (const char* piece : {"Plate(Clone)", "Boot(Clone)"}) {
        engine::Object* o = world().findByName(piece);
        ASSERT_NE(o, nullptr) << piece;
        EXPECT_EQ(o->position(), (engine::Vec3{2, 3, 0}));
    }
    EXPECT_FALSE(hero.body->isWearingHelmet);
    hero.body->WearHelmet();
    EXPECT_TRUE(hero.body->isWearingHelmet);
    EXPECT_TRUE(hero.helmetSprite->object().ownActive());
}

} // namespace
