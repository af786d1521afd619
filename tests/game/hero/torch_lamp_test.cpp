// The hero's torch and lamp on the shipped armoured body: lighting through the inventory, water putting
// the torch out, the lamp that replaces it, the red glow by night and day, the sparks and the lamp's swing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/state_animator.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/hinge.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/render/trail.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/lights/candle_light_script.hpp"
#include "game/hero/lights/lamp_controller.hpp"
#include "game/hero/lights/lamp_joint_changer.hpp"
#include "game/hero/lights/player_sparks_activator.hpp"
#include "game/hero/lights/sparks_script.hpp"
#include "game/hero/lights/torch_controller.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

class TorchAndLamp : public gamekit::GameTest {
protected:
    // The globals and the sound manager exist before the hero is instantiated. The weapon
    // controller's own update is switched off, so the tests drive the inventory by calling it
    // directly, and it has to be bound to the hero's parts by hand through ReloadComponents.
    TorchAndLamp() {
        makeWith<G>("GlobalVars").playerHealth = 3;
        engine::instantiate(world(), "Kept/SoundManager");
        hero = engine::instantiate(world(), "Hero/PlayerOneParent", engine::Vec3{0, 0, 0});
        hero->get<engine::Body>()->setGravityScale(0);
        weapons = &makeWith<game::WeaponController>("WeaponController");
        weapons->setEnabled(false);
        weapons->ReloadComponents(*hero);
        torch = hero->findInChildren<game::TorchController>(true);
        lamp = hero->findInChildren<game::LampController>(true);
        runFrames(1);
    }
    engine::Object& handTorch() { return torch->object(); }
    engine::Light& light(engine::Object& holder) { return *holder.get<engine::Light>(); }
    // Counts the puffs by name among the world's root objects. rfind with position 0 matches only
    // at the start of the name, so a suffix after "TorchSmoke" does no harm, and puffs already
    // marked for destruction are left out.
    int smokes() {
        int n = 0;
        for (engine::Object* o : world().roots())
            if (o->name().rfind("TorchSmoke", 0) == 0 && !o->pendingDestroy()) ++n;
        return n;
    }

    engine::Object* hero = nullptr;
    game::WeaponController* weapons = nullptr;
    game::TorchController* torch = nullptr;
    game::LampController* lamp = nullptr;
};

TEST_F(TorchAndLamp, TheInventoryLightsTheTorchUnlessItIsWetOrTheLampReplacedIt) {
    struct Case {
        const char* name;
        bool wetBeforeEquip;
        bool lampFirst;
        bool collect; // collecting dries the torch; equipping does not
        bool lit;
    };
    const std::vector<Case> cases = {
        {"collected", false, false, true, true},
        {"collected wet: collecting dries it", true, false, true, true},
        {"equipped dry", false, false, false, true},
        {"equipped wet", true, false, false, false},
        {"equipped after the lamp", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::hasTorch = true;
        // These flags are statics that outlive a pass of the loop, so each case sets its own
        // starting values instead of relying on what the case before it left behind.
        G::torchIsOn = false;
        G::torchIsWet = c.wetBeforeEquip;
        G::hasLamp = G::holdingLamp = G::lampIsOn = false;
        // The lamp has to be collected before the torch is equipped, because that case checks that
        // owning the lamp is what keeps the torch dark. The two frames after it let the components
        // pick up the new state.
        if (c.lampFirst) weapons->CollectLamp();
        runFrames(2);
        if (c.collect)
            weapons->CollectTorch();
        else
            weapons->TorchEquipped();
        runFrames(2);
        // The lit state shows in four places: the global flag, the controller's own flag, the
        // animator's "On" parameter and the flame's light. A case passes only when all four agree.
        EXPECT_EQ(G::torchIsOn, c.lit);
        EXPECT_EQ(torch->isOn, c.lit);
        EXPECT_EQ(handTorch().get<engine::StateAnimator>()->getBoolParam("On"), c.lit);
        EXPECT_EQ(light(*handTorch().findChild("Flame")).enabled(), c.lit);
        // Whatever happened, put it away and out for the next case.
        G::holdingTorch = false;
        G::torchIsOn = false;
        runFrames(2);
        EXPECT_FALSE(torch->isOn);
    }
}

TEST_F(TorchAndLamp, WaterPutsTheTorchOutInOnePuffAndEquippingDoesNotRelightIt) {
    weapons->CollectTorch();
    runFrames(2);
    ASSERT_TRUE(torch->isOn);
    // Setting the flag is all the water this test needs. One frame later the global flag is off
    // and one puff exists, while the controller and the flame are checked a frame after that.
    G::torchIsWet = true;
    runFrames(1);
    EXPECT_FALSE(G::torchIsOn);
    EXPECT_EQ(smokes(), 1);
    runFrames(1);
    EXPECT_FALSE(torch->isOn);
    EXPECT_FALSE(light(*handTorch().findChild("Flame")).enabled());
    EXPECT_EQ(smokes(), 1) << "one puff";
    // The torch is still marked wet here, so equipping it must leave it out. Collecting it again
    // would dry it, as the case table of the inventory test above shows.
    weapons->TorchEquipped();
    runFrames(2);
    EXPECT_FALSE(G::torchIsOn);
    runSeconds(1.5);
    EXPECT_EQ(smokes(), 0) << "the puff is gone once it has played";
}

TEST_F(TorchAndLamp, WhileTheLampIsHeldTheTorchsUpdateNeverLightsIt) {
    weapons->CollectLamp();
    // The torch object is switched on by hand and the global flag set, so that its update has
    // every reason to light it except the held lamp.
    handTorch().setOwnActive(true);
    G::torchIsOn = true;
    runFrames(3);
    EXPECT_FALSE(torch->isOn);
    EXPECT_TRUE(lamp->isOn);
}

TEST_F(TorchAndLamp, TheRedGlowStaysOnByNightAndGoesOffByDay) {
    for (bool night : {true, false}) {
        SCOPED_TRACE(night);
        G::nightMode = night;
        G::torchIsOn = false;
        G::torchIsWet = false;
        runFrames(2);
        engine::Light& red = light(*handTorch().findChild("RedLight"));
        // The glow is switched on by hand before the torch is collected. By day the check then
        // proves that it was turned off, not merely that it was off from the start.
        red.setEnabled(true);
        weapons->CollectTorch();
        runFrames(1);
        EXPECT_EQ(red.enabled(), night);
        G::torchIsOn = false;
        // This step matters most in the night pass, where the glow is still on when the torch goes
        // out. By day it is already off, and the check shows that it stays so.
        runFrames(1);
        EXPECT_FALSE(red.enabled()) << "putting the torch out puts its glow out";
    }
}

TEST_F(TorchAndLamp, SparksFollowTheHerosSpeedAndTheSwingAndStopAtOnceWhenTheTorchGoesOut) {
    auto& controller = makeWith<game::PlayersController>("PlayersController");
    // With its update off, the controller keeps the torchHitting value the test gives it, and the
    // sparks script reads that value through the pointer set below.
    controller.setEnabled(false);
    engine::Object& emitter = *handTorch().findChild("Sparks");
    auto* sparks = emitter.get<game::SparksScript>();
    sparks->playersController = &controller;
    weapons->CollectTorch();
    runFrames(2);
    ASSERT_TRUE(emitter.activeInTree());
    struct Case {
        const char* name;
        float speed;
        bool swing;
        float rate;
    };
    // The rate steps up somewhere above 3 and no later than 3.3, since 3 still gives 10 and 3.3
    // gives 50. A swing gives 150 even at zero speed.
    const std::vector<Case> cases = {
        {"at rest", 0, false, 10}, {"walking", 3, false, 10}, {"running", 3.3f, false, 50}, {"swinging", 0, true, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->get<engine::Body>()->setVelocity({c.speed, 0});
        controller.torchHitting = c.swing;
        EXPECT_FLOAT_EQ(sparks->CalculateEmissionRate(), c.rate);
    }
    hero->get<engine::Body>()->setVelocity({0, 0});
    controller.torchHitting = false;
    G::torchIsOn = false;
    runFrames(2);
    // Putting the torch out works in two stages: the emission rate drops to zero within two
    // frames, but the object stays active so that live particles can fade, and it is inactive by
    // 3.1 seconds later.
    EXPECT_FLOAT_EQ(emitter.get<engine::Particles>()->emissionRate, 0) << "no more sparks at once";
    EXPECT_TRUE(emitter.ownActive()) << "the last sparks fade first";
    runSeconds(3.1);
    EXPECT_FALSE(emitter.ownActive());
}

TEST_F(TorchAndLamp, TheLampOnceOwnedBurnsSwingsFromTheHeroAndFollowsHisFacing) {
    engine::Object& lampObject = lamp->object();
    auto* body = lampObject.get<engine::Body>();
    auto* hinge = lampObject.get<engine::Hinge>();
    // Until the lamp is collected its body is frozen and its hinge is off. The end of the test
    // expects this same state again once the lamp is taken away.
    EXPECT_EQ(body->constraints(), engine::BodyConstraints::FreezeAll);
    EXPECT_FALSE(hinge->enabled());
    auto& controller = makeWith<game::PlayersController>("PlayersController");
    controller.setEnabled(false);
    auto* swing = lampObject.get<game::LampJointChanger>();
    swing->playersController = &controller;

    weapons->CollectLamp();
    runFrames(2);
    EXPECT_TRUE(lamp->isOn);
    EXPECT_TRUE(G::lampIsOn);
    EXPECT_EQ(body->constraints(), engine::BodyConstraints::None);
    EXPECT_TRUE(hinge->enabled());
    EXPECT_TRUE(lampObject.findChild("LampSprite")->get<engine::SpriteView>()->enabled());
    EXPECT_TRUE(lampObject.findChild("Flame")->ownActive());
    EXPECT_TRUE(lampObject.get<engine::Trail>()->enabled());
    EXPECT_TRUE(game::PlayersController::HeroIsLit());

    struct Step {
        bool right;
        bool gliding;
        bool limits;
        float lower, upper;
    };
    // The expected angles are read from the component, so retuning them does not break the test.
    // Gliding only lifts the limits: the second step still expects the right-hand angles to be
    // set.
    const std::vector<Step> steps = {{true, false, true, swing->minAngleRight, swing->maxAngleRight},
                                     {true, true, false, swing->minAngleRight, swing->maxAngleRight},
                                     {false, false, true, swing->minAngleLeft, swing->maxAngleLeft}};
    for (const Step& s : steps) {
        controller.facingRight = s.right;
        controller.isOnHangglider = s.gliding;
        runFrames(1);
        EXPECT_EQ(hinge->useLimits(), s.limits);
        EXPECT_FLOAT_EQ(hinge->lowerAngle(), s.lower);
        EXPECT_FLOAT_EQ(hinge->upperAngle(), s.upper);
    }

    // Only the game state takes it away.
    G::lampIsOn = false;
    // Both flags are cleared, the one for burning and the one for holding, before the lamp is
    // expected to go out and freeze again.
    G::holdingLamp = false;
    runFrames(2);
    EXPECT_FALSE(lamp->isOn);
    EXPECT_EQ(body->constraints(), engine::BodyConstraints::FreezeAll);
    EXPECT_FALSE(hinge->enabled());
    EXPECT_FALSE(lampObject.get<engine::Trail>()->enabled());
}

} // namespace
