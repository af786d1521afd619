// Score awards: an object's score once, times its stomp multiplier, with a floating number in a palette
// colour; score pick-ups on the hero's touch; and a dispensed pick-up that scores nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/ui/world_text.hpp"
#include "game/enemies/damage/jumper_strumper.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/pickups/object_respawner.hpp"
#include "game/menus/score/score_on_break_or_hurt.hpp"
#include "game/menus/score/score_script.hpp"
#include "tests/game/kit/body_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Spawned copies are looked up by this name plus "(Clone)", so a new name here needs the same
// change in number(). The gravity scale of 0 keeps gravity from pulling the number down.
constexpr const char* kNumber = R"({ "name": "Number", "components": [
    { "type": "Body", "fields": { "gravityScale": 0 } }, { "type": "WorldText" }, { "type": "TXTmultiplier" } ] })";

class ScoreTest : public bodykit::BodyTest {
protected:
    // The template is set on the manager, so a test that makes new managers has to set it again.
    ScoreTest() { manager->txtScoreGO = gamekit::templateFrom(kNumber, "Test/Number"); }

    // An enemy's score with its stomp counter below it, as the scene data writes it.
    game::ScoreOnBreakOrHurt& scored(int score, int realmulti, bool showTxt) {
        // The flag is written out as a word because JSON wants true or false, where std::to_string
        // would give 1 or 0. With scored(100, 3, false) the enemy carries score 100 and its child
        // Head carries realmulti 3.
        const std::string json = R"({ "name": "Enemy", "components": [
            { "type": "ScoreOnBreakOrHurt", "fields": { "score": )" +
                                 std::to_string(score) + R"(, "showTxt": )" + (showTxt ? "true" : "false") + R"( } } ],
          "children": [ { "name": "Head", "components": [
            { "type": "JumperStrumper", "fields": { "realmulti": )" +
                                 std::to_string(realmulti) + " } } ] } ] }";
        engine::Object* o = engine::instantiate(world(), gamekit::templateFrom(json, "Test/Scored"));
        runFrames(1);
        return *o->get<game::ScoreOnBreakOrHurt>();
    }

    // Searches the root objects and returns the first match, so a number left from an earlier
    // round would hide the new one. Null means no number was spawned, which is what the zero-score
    // pick-up expects.
    engine::WorldText* number() {
        for (engine::Object* r : world().roots())
            if (r->name() == "Number(Clone)") return r->get<engine::WorldText>();
        return nullptr;
    }
};

TEST_F(ScoreTest, AnAwardIsMadeOnceTimesTheStompMultiplier) {
    struct AwardCase {
        int score, realmulti;
        int awarded;
    };
    // A multiplier of 0 counts as 1, so 100 with 0 still pays 100. A score of 0 pays nothing and
    // leaves scoreSummed false.
    for (const AwardCase& c : std::vector<AwardCase>{{100, 3, 300}, {100, 0, 100}, {0, 3, 0}}) {
        SCOPED_TRACE(std::to_string(c.score) + " x " + std::to_string(c.realmulti));
        // Starting from 5 tells adding from overwriting: 100 times 3 must end at 305, and the
        // second Scored() must not take it to 605.
        G::currentScore = 5;
        game::ScoreOnBreakOrHurt& s = scored(c.score, c.realmulti, false);
        s.Scored();
        s.Scored();
        EXPECT_EQ(G::currentScore, 5 + c.awarded);
        EXPECT_EQ(s.scoreSummed, c.score != 0);
    }
}

TEST_F(ScoreTest, TheFloatingNumberShowsTheAwardInAPaletteColourOfItsOwn) {
    for (int colour : {0, 4}) {
        SCOPED_TRACE(colour);
        // Clears the number of the round before, which number() could otherwise return. The
        // managers are then made afresh and the new one gets its template.
        world().destroyAll();
        makeManagers();
        manager->txtScoreGO = gamekit::templateFrom(kNumber, "Test/Number");
        game::ScoreOnBreakOrHurt& s = scored(100, 2, true);
        // Scripted after scored() has run its frame, so the value is there for the draw inside
        // Scored(). Index 4 comes back as 4 here, while the pick-up's draw stops at 3.
        engine::Random::global().scriptIntegers({colour});
        s.Scored();
        engine::Random::global().clearScript();
        runFrames(1);
        engine::WorldText* text = number();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "200");
        EXPECT_EQ(text->colour(), game::kScorePalette[static_cast<size_t>(colour)]);
        // The number must have a material of its own, so that tinting it leaves the shared one
        // alone.
        EXPECT_NE(text->material(), text->sharedMaterial());
    }
}

TEST_F(ScoreTest, APickUpScoresOnTheHerosFirstTouchInTheFirstFourColours) {
    struct PickCase {
        const char* name;
        int score;
        bool night;
        int wanted;
    };
    for (const PickCase& c :
         std::vector<PickCase>{{"day", 50, false, 50}, {"night", 50, true, 50}, {"zero", 0, false, 0}}) {
        SCOPED_TRACE(c.name);
        G::resetToDefaults();
        world().destroyAll();
        makeManagers();
        manager->txtScoreGO = gamekit::templateFrom(kNumber, "Test/Number");
        manager->nightMode = c.night;
        const std::string json = R"({ "name": "Pick", "components": [
            { "type": "BoxCollider", "fields": { "size": [1, 1], "isTrigger": true } },
            { "type": "ScoreScript", "fields": { "score": )" +
                                 std::to_string(c.score) + R"(, "hideScore": false } } ] })";
        // Ten units away from the hero, so the first frame passes without a touch and the draw can
        // be scripted before contact.
        engine::Object* pick =
            engine::instantiate(world(), gamekit::templateFrom(json, "Test/Pick"), engine::Vec3{10, 0, 0});
        makeHero({.position = {0, 0, 0}});
        runFrames(1);
        // The draw asks for a colour among four: a scripted 4 comes back as the last allowed, 3.
        engine::Random::global().scriptIntegers({4});
        pick->setPosition({0, 0, 0});
        runFrames(2);
        engine::Random::global().clearScript();
        // Moving off and back makes a second contact, after which a score of 50 must still be 50
        // and not 100.
        pick->setPosition({10, 0, 0});
        runFrames(2);
        pick->setPosition({0, 0, 0});
        runFrames(2);
        EXPECT_EQ(G::currentScore, c.wanted);
        auto* s = pick->get<game::ScoreScript>();
        EXPECT_EQ(s->scoreSummed, c.score != 0);
        engine::WorldText* text = number();
        // A zero score must spawn no number at all, so that case ends here and skips the colour
        // check.
        ASSERT_EQ(text != nullptr, c.score != 0);
        if (!text) continue;
        engine::Color want = game::kScorePalette[3];
        // Night changes the alpha alone; the palette entry stays the one drawn.
        if (c.night) want.a = game::kNightScoreAlpha;
        EXPECT_EQ(text->colour(), want);
    }
}

TEST_F(ScoreTest, ADispensedPickUpScoresNothing) {
    constexpr const char* bombPickup = R"({ "name": "BombPickup", "children": [
        { "name": "Art" },
        { "name": "Pick", "components": [ { "type": "ScoreScript", "fields": { "score": 50 } } ] },
        { "name": "Other", "components": [ { "type": "ScoreScript", "fields": { "score": 70 } } ] } ] })";
    auto& respawner = makeWith<game::ObjectRespawner>("Respawner");
    respawner.bomb = true;
    respawner.weaponToRespawn = gamekit::templateFrom(bombPickup, "Test/BombPickup");
    G::bombCount = 0;
    runFrames(2);
    engine::Object* dispensed = world().findByName("BombPickup(Clone)");
    ASSERT_NE(dispensed, nullptr);
    EXPECT_EQ(dispensed->findChild("Pick")->get<game::ScoreScript>()->score, 0);
    // The second ScoreScript keeps its 70, which shows that dispensing clears the score on Pick
    // and not on the whole tree.
    EXPECT_EQ(dispensed->findChild("Other")->get<game::ScoreScript>()->score, 70);
}

} // namespace
