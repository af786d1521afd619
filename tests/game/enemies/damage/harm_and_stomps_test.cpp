// What harmful objects do to the hero themselves (theft, the electric shock, the god-mode contact death)
// and the stomp combo on an enemy's head (its multiplier, the floating label, the feet's damage).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/ui/world_text.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/enemies/damage/enemy_strumper.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/enemies/damage/jumper_strumper.hpp"
#include "game/enemies/damage/txt_multiplier.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/hazards/death_line_script.hpp"
#include "tests/game/kit/body_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Runs the damage components in a live test world and reads the outcome from component fields and
// from the static globals in G. The contact tests build the harmful object or the enemy ten or
// twenty units from the hero, run a frame so both have started, then move it onto him, which fixes
// the moment the touch begins. The multiplier and label tests need no hero: they call
// IncreaseMultiplier or SetText directly and watch the label clones. Loops over several cases
// empty the world and rebuild the managers first, because objects and contacts from one case would
// otherwise reach the next.
constexpr const char* kCoin = R"({ "name": "Coin", "components": [] })";
constexpr const char* kLabel = R"({ "name": "Label", "components": [
    { "type": "Body", "fields": { "gravityScale": 0 } },
    { "type": "WorldText" },
    { "type": "TXTmultiplier", "fields": { "layerToPushTo": "TOP" } } ] })";

// Looks at root objects only, so a match parented under another object is not counted. Spawned
// copies carry the "(Clone)" suffix, which the name passed in must include.
int countNamed(engine::World& w, const std::string& name) {
    int n = 0;
    for (engine::Object* r : w.roots())
        if (r->name() == name) ++n;
    return n;
}

// The world owns what thing() builds, so the returned reference dies with destroyAll and each case
// has to build its own.
class HarmTest : public bodykit::BodyTest {
protected:
    // A harmful trigger as the scene data writes it.
    game::HurtPlayer& thing(const std::string& fields, engine::Vec3 at = {0, 0, 0}, bool trigger = true) {
        // The fields text is pasted into the JSON unescaped, so it must be a complete object with
        // its braces; "{}" keeps the component's defaults.
        const std::string json = R"({ "name": "Thing", "tag": "Hurt", "components": [
            { "type": "BoxCollider", "fields": { "size": [1, 1], "isTrigger": )" +
                                 std::string(trigger ? "true" : "false") + R"( } },
            { "type": "HurtPlayer", "fields": )" +
                                 fields + " } ] }";
        engine::Object* o = engine::instantiate(world(), gamekit::templateFrom(json, "Test/Thing"), at);
        return *o->get<game::HurtPlayer>();
    }
    engine::World& w() { return world(); }
};

// --- Theft and shock --------------------------------------------------------------------------------

TEST_F(HarmTest, AThiefTakesThreeCoinsAndDropsTwoOnAGoodRoll) {
    struct TheftCase {
        int coins;
        int roll; // 0..99
        int left;
        int dropped;
    };
    // A roll of 51 steals and 50 does not, which pins the boundary. Two coins are too few even on
    // a roll of 99. With ten coins, 10 - 3 = 7 stay and two fall as objects, so one stolen coin is
    // gone for good.
    for (const TheftCase& c : std::vector<TheftCase>{{3, 51, 0, 2}, {3, 50, 3, 0}, {2, 99, 2, 0}, {10, 99, 7, 2}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, roll " + std::to_string(c.roll));
        world().destroyAll();
        makeManagers();
        G::currentCoins = c.coins;
        game::HurtPlayer& thief = thing(R"({ "steal": true, "DamagePoints": 0 })", {10, 0, 0});
        thief.coin = gamekit::templateFrom(kCoin, "Test/Coin");
        makeHero({.position = {0, 0, 0}});
        runFrames(1);
        // The roll is scripted after the settling frame and just before the contact, so nothing in
        // the earlier frame can use it up. The script is cleared afterwards because a case that
        // never draws would leave its number for the next one.
        engine::Random::global().scriptIntegers({c.roll});
        thief.object().setPosition({0, 0, 0});
        runFrames(2);
        engine::Random::global().clearScript();
        EXPECT_EQ(G::currentCoins, c.left);
        EXPECT_EQ(countNamed(w(), "Coin(Clone)"), c.dropped);
    }
}

TEST_F(HarmTest, AnElectricTouchElectrifiesTheHeroOnce) {
    game::HurtPlayer& wire = thing(R"({ "electricShock": true, "DamagePoints": 1 })", {10, 0, 0});
    bodykit::Hero h = makeHero({.position = {0, 0, 0}});
    // This frame, with the wire still ten units away, shows the flag is false before the touch, so
    // the contact is what sets it.
    runFrames(1);
    EXPECT_FALSE(h.body->isElectrified);
    wire.object().setPosition({0, 0, 0});
    runFrames(2);
    EXPECT_TRUE(h.body->isElectrified);
}

// --- God mode ---------------------------------------------------------------------------------------

struct GodCase {
    const char* name;
    std::vector<double> touches; // seconds on, off, on, off, ...
    bool dies;
};

TEST_F(HarmTest, GodModeContactTimeGathersAcrossShortBreaks) {
    // The first case gathers 2.9 + 0.2 = 3.1 seconds of contact across a one second break and
    // dies. In the second the 3.1 second break drops the gathered time, leaving only 0.2 at the
    // end. Together they place the limit above 2.9 and no higher than about 3.1 seconds.
    for (const GodCase& c : std::vector<GodCase>{{"2.9 on, 1 off, 0.2 on", {2.9, 1, 0.2}, true},
                                                 {"2.9 on, 3.1 off, 0.2 on", {2.9, 3.1, 0.2}, false},
                                                 {"2.5 on", {2.5}, false}}) {
        SCOPED_TRACE(c.name);
        // The globals outlive the world's objects, and the first case ends with the god-mode death
        // flag set. The reset has to come before godMode is switched on, or it would undo it.
        G::resetToDefaults();
        world().destroyAll();
        makeManagers();
        G::godMode = true;
        game::HurtPlayer& spikes = thing(R"({ "DamagePoints": 1 })", {20, 0, 0});
        // Held in place: the blink's knock-back would end the contact.
        makeHero({.position = {0, 0, 0}}).rb->setConstraints(engine::BodyConstraints::FreezeAll);
        runFrames(1);
        bool on = true;
        for (double s : c.touches) {
            // Contact comes first, so entries at even indexes are time on the spikes and odd ones
            // time away; twenty units is far enough to end the overlap.
            spikes.object().setPosition(on ? engine::Vec3{0, 0, 0} : engine::Vec3{20, 0, 0});
            runSeconds(s);
            on = !on;
        }
        EXPECT_EQ(G::playerIsDeadOnGodMode, c.dies);
        EXPECT_EQ(spikes.respawnCalled, c.dies);
    }
}

TEST_F(HarmTest, AnInstantDeathEvenInGodModeKillsAtOnceAndRespawnsASecondLater) {
    G::godMode = true;
    game::HurtPlayer& souls = thing(R"({ "instantDeathEvenGod": true })", {20, 0, 0});
    makeHero({.position = {0, 0, 0}}).rb->setConstraints(engine::BodyConstraints::FreezeAll);
    runFrames(1);
    souls.object().setPosition({0, 0, 0});
    runFrames(3);
    EXPECT_TRUE(G::playerIsDeadOnGodMode);
    EXPECT_TRUE(souls.respawnCalled);
    EXPECT_TRUE(souls.hasPendingCall("RespawnGodPlayer"));
    // The count is set by hand to a non-zero value so that finding zero later proves the respawn
    // cleared it. Moving the object away first keeps a new contact from raising the flag again
    // before the checks.
    souls.countDownToRespawn = 1;
    souls.object().setPosition({20, 0, 0});
    runSeconds(1.1);
    // The respawn went to the scene manager and cleared every object's count and this one's flag.
    EXPECT_FALSE(souls.respawnCalled);
    EXPECT_FLOAT_EQ(souls.countDownToRespawn, 0);
}

TEST_F(HarmTest, ObjectsThatNeverRespawnTheHeroGatherNoTime) {
    struct NoCountCase {
        const char* name;
        const char* fields;
        bool deathLine;
    };
    // The two rows reach the same result by different routes: a field on the component itself, and
    // a DeathLineScript sitting on the same object.
    for (const NoCountCase& c : std::vector<NoCountCase>{{"flagged", R"({ "thisDoNotRespawnPlayer": true })", false},
                                                         {"a death line trigger", R"({})", true}}) {
        SCOPED_TRACE(c.name);
        G::resetToDefaults();
        world().destroyAll();
        makeManagers();
        G::godMode = true;
        game::HurtPlayer& h = thing(c.fields, {20, 0, 0});
        if (c.deathLine) h.object().add<game::DeathLineScript>();
        makeHero({.position = {0, 0, 0}}).rb->setConstraints(engine::BodyConstraints::FreezeAll);
        runFrames(1);
        h.object().setPosition({0, 0, 0});
        runSeconds(0.5);
        EXPECT_FLOAT_EQ(h.countDownToRespawn, 0);
    }
}

// --- Stomps -----------------------------------------------------------------------------------------

TEST_F(HarmTest, EverySecondStompRaisesTheMultiplierUpToEight) {
    engine::Object& head = make("Head");
    auto& js = head.add<game::JumperStrumper>();
    js.txtMulti = gamekit::templateFrom(kLabel, "Test/Label");
    runFrames(1);
    // GetMulti follows stomps / 2 + 1 in whole numbers from the second stomp on: 4 gives 3, 5
    // still gives 3, 14 gives 8. Sixteen would give 9 but is held at 8, and no label appears
    // because nothing rose.
    struct Step {
        int stomps;
        int realmulti;
        const char* label; // "" for none
    };
    // Two counted stomps per step after the first; the label shows on each rise.
    const std::vector<Step> chain = {{1, 0, ""},     {2, 2, "x 2"}, {3, 2, ""},     {4, 3, "x 3"},
                                     {6, 4, "x 4"},  {8, 5, "x 5"}, {10, 6, "x 6"}, {12, 7, "x 7"},
                                     {14, 8, "x 8"}, {15, 8, ""},   {16, 8, ""}};
    int done = 0;
    for (const Step& s : chain) {
        SCOPED_TRACE(s.stomps);
        std::string shown;
        // Rows may be two stomps apart, so this loop also plays the one between: going from 4 to
        // 6, stomp 5 shows nothing and stomp 6 shows "x 4".
        while (done < s.stomps) {
            const int before = countNamed(w(), "Label(Clone)");
            js.IncreaseMultiplier();
            ++done;
            runFrames(1);
            if (countNamed(w(), "Label(Clone)") > before)
                for (engine::Object* r : w().roots())
                    if (r->name() == "Label(Clone)") shown = r->get<engine::WorldText>()->text();
            runSeconds(1.1); // the label is gone a second after it rose
        }
        // The raw count keeps growing past the cap: after 16 stomps multiplier is 16 while
        // GetMulti stays at 8. It must also survive the 1.1 second wait after each stomp.
        EXPECT_EQ(js.multiplier, s.stomps);
        EXPECT_EQ(js.GetMulti(), s.realmulti);
        if (done == s.stomps) {
            EXPECT_EQ(shown, s.label);
        }
    }
    EXPECT_EQ(countNamed(w(), "Label(Clone)"), 0);
}

TEST_F(HarmTest, TheLabelRisesAndIsGoneAfterASecond) {
    engine::Object* label = engine::instantiate(world(), gamekit::templateFrom(kLabel, "Test/Label"));
    label->get<game::TXTmultiplier>()->SetText("x 4");
    runFrames(1);
    EXPECT_EQ(label->get<engine::WorldText>()->text(), "x 4");
    EXPECT_EQ(label->get<engine::WorldText>()->sortingLayer, "TOP");
    const float y0 = label->position().y;
    runSeconds(0.5);
    EXPECT_GT(label->position().y, y0);
    // The Ref turns false once the object is destroyed, whereas the raw label pointer would
    // dangle. 0.5 + 0.6 seconds carries the label past its one second life.
    engine::Ref<engine::Object> ref = label;
    runSeconds(0.6);
    EXPECT_FALSE(ref);
}

TEST_F(HarmTest, OnlyTheFallingHerosFeetHurtThroughTheHead) {
    for (bool falling : {false, true}) {
        SCOPED_TRACE(falling ? "falling" : "not falling");
        world().destroyAll();
        makeManagers();
        engine::Object& enemy = make("Enemy");
        enemy.setPosition({10, 0, 0});
        auto& d = enemy.add<game::EnemiesDamage>();
        d.currentHealth = 3;
        // The head is a child of the enemy, so moving the enemy moves the trigger too, and damage
        // taken at the head has to reach the parent's health.
        engine::Object& head = make("Head", &enemy);
        auto& trigger = head.add<engine::BoxCollider>();
        trigger.setSize({1, 0.4f});
        trigger.setTrigger(true);
        head.add<game::EnemyStrumper>();
        makeHero({.position = {0, 0, 0}});
        controller->attackDamage = 2; // the body takes its stomp damage from the controller
        controller->isFalling = falling;
        runFrames(1);
        enemy.setPosition({0, -0.4f, 0});
        runFrames(2);
        // One stomp leaves 3 - 2 = 1. A second hit during the two frames of contact would take
        // health to -1, so this also checks that the stomp lands once.
        EXPECT_FLOAT_EQ(d.currentHealth, falling ? 1 : 3);
    }
}

} // namespace
