// The completion screen: the map booked into the game's totals, the tokens dropped one by one into the
// counter, the found numbers they raise, the score roll and the time count.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/ui/text_view.hpp"
#include "game/flow/chain/collectable_item_counts.hpp"
#include "game/flow/chain/completed_lvl_recount.hpp"
#include "game/flow/chain/lvl_complete_counter.hpp"
#include "tests/game/kit/game_kit.hpp"
#include "tests/game/kit/scene_manager_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// Notes every token made, with the game time it was made at.
class TokenProbe : public engine::Component {
public:
    // Static, so the list is shared by the probes of each token and outlives a single test; SetUp
    // has to clear it or names from an earlier test would be counted. Probes append as they wake,
    // so the order of entries is the order of creation.
    static inline std::vector<std::pair<std::string, double>> made;
    void wake() override { made.emplace_back(object().name(), world().clock().gameTime()); }
};

// Builds the template text for one token. The flag becomes a single true field of
// collectableItemCounts, so tokenJson("KeyToken", "TxtKeys") gives the fields {"TxtKeys": true},
// while an empty flag gives a component with no field set. The text names TokenProbe, so that type
// has to be registered before a token is made from it.
std::string tokenJson(const std::string& name, const std::string& flag) {
    std::string flags = flag.empty() ? "{}" : "{\"" + flag + "\": true}";
    return R"({"name": ")" + name + R"(", "tag": "CompletedObjects", "components": [
        {"type": "Body"}, {"type": "BoxCollider", "fields": {"size": [0.05, 0.05]}},
        {"type": "collectableItemCounts", "fields": )" +
           flags + R"(}, {"type": "TokenProbe"}]})";
}

// TxtTime is listed with the found numbers but shows a clock text, so loops that compare plain
// numbers skip it.
const char* const foundNames[] = {"TxtCoins", "TxtSecret", "TxtKeys",        "TxtChests",
                                  "TxtTime",  "TxtCrates", "TxtEnemyDeaths", "TxtCollectables"};
// The order has to match the expected list in TotalsStandBesideTheFoundNumbers, which pairs the
// two by index. Coins have no total.
const char* const totalNames[] = {"TxtTotalSecret", "TxtTotalKeys",        "TxtTotalChests",
                                  "TxtTotalCrates", "TxtTotalEnemyDeaths", "TxtTotalCollectables"};

// "CompleteLevel" as the scene data builds it: the counter's trigger under the tokens' spawn point.
class CompletionTest : public gametest::SceneManagerTest {
protected:
    // Both refs are set again by each build, so after a second load of "CompleteLevel" they point
    // at the new screen's components.
    engine::Ref<game::CompletedLvlRecount> recount;
    engine::Ref<game::LvlCompleteCounter> counter;
    // Text views by object name, refilled by each build. Tests read and set the screen's texts
    // through this map.
    std::map<std::string, engine::Ref<engine::TextView>> texts;
    // The tokens' list of collectables, by kind.
    int collectableKinds = 2;

    // The base set-up runs first, then the state that outlives a test is reset: the probe's static
    // list and any integers still scripted in the global random source. The hook builds the screen
    // for "CompleteLevel" alone, so loading another scene such as "Map02" leaves recount, counter
    // and texts as they were.
    void SetUp() override {
        SceneManagerTest::SetUp();
        engine::registerComponent<TokenProbe>("TokenProbe");
        TokenProbe::made.clear();
        engine::Random::global().clearScript();
        extra = [this](engine::World& w, engine::Object& root, const std::string& scene) {
            if (scene == "CompleteLevel") build(w, root);
        };
    }

    void build(engine::World& w, engine::Object& root) {
        texts.clear();
        engine::Object& counterObject = w.createStaged("Counter", &root);
        auto& trigger = counterObject.add<engine::BoxCollider>();
        trigger.setSize({4, 1});
        trigger.setTrigger(true);
        auto& c = counterObject.add<game::LvlCompleteCounter>();
        // Makes a named child of the counter with a text view, files the view in texts and hands
        // back the object for the counter's field. The children sit at y = 10, away from the
        // trigger. The start text matters: found numbers begin at "0" because a token raises the
        // number it reads there, while the time, the totals and the score begin empty and are
        // filled by the counter.
        auto holder = [&](const char* name, const char* start) {
            engine::Object& o = w.createStaged(name, &counterObject);
            o.setPosition({0, 10, 0});
            auto& t = o.add<engine::TextView>();
            t.setText(start);
            texts[name] = t;
            return engine::Ref<engine::Object>(o);
        };
        c.TxtCoins = holder("TxtCoins", "0");
        c.TxtSecret = holder("TxtSecret", "0");
        c.TxtKeys = holder("TxtKeys", "0");
        c.TxtChests = holder("TxtChests", "0");
        c.TxtTime = holder("TxtTime", "");
        c.TxtCrates = holder("TxtCrates", "0");
        c.TxtEnemyDeaths = holder("TxtEnemyDeaths", "0");
        c.TxtCollectables = holder("TxtCollectables", "0");
        c.TxtTotalSecret = holder("TxtTotalSecret", "");
        c.TxtTotalKeys = holder("TxtTotalKeys", "");
        c.TxtTotalChests = holder("TxtTotalChests", "");
        c.TxtTotalCrates = holder("TxtTotalCrates", "");
        c.TxtTotalEnemyDeaths = holder("TxtTotalEnemyDeaths", "");
        c.TxtTotalCollectables = holder("TxtTotalCollectables", "");
        // The score field takes the text view itself, where the other fields take the object that
        // holds one.
        c.TxtScore = holder("TxtScore", "")->get<engine::TextView>();
        counter = c;

        engine::Object& origin = w.createStaged("OriginStuffPoint", &root);
        // Tokens start above the trigger and reach it by falling, so a number goes up some time
        // after its token is made.
        origin.setPosition({0, 3, 0});
        auto& r = w.createStaged("Recount", &root).add<game::CompletedLvlRecount>();
        r.originStuffPoint = &origin;
        // Listed in the order the tokens drop: key, coin, secret, chest, enemy. Crates and
        // collectables have lists of their own because they come in variants.
        r.Stuff = {token("KeyToken", "TxtKeys"), token("CoinToken", "TxtCoins"), token("SecretToken", "TxtSecret"),
                   token("ChestToken", "TxtChests"), token("EnemyToken", "TxtEnemyDeaths")};
        // The index in this list is the kind number used in G::whatCollectableIs, so kind 1 drops
        // "Collectable1". With the default of two kinds, valid numbers are 0 and 1.
        for (int kind = 0; kind < collectableKinds; ++kind)
            r.collectables.push_back(token("Collectable" + std::to_string(kind), "TxtCollectables"));
        // Two crate variants make the random choice visible: a scripted 1 yields CrateB.
        r.crates = {token("CrateA", "TxtCrates"), token("CrateB", "TxtCrates")};
        recount = r;
    }

    static engine::TemplateRef token(const std::string& name, const std::string& flag) {
        return gamekit::templateFrom(tokenJson(name, flag), "Tokens/" + name);
    }

    // Drops the times and keeps the order of creation, so one comparison checks both which tokens
    // fell and in what order.
    std::vector<std::string> madeNames() const {
        std::vector<std::string> names;
        for (const auto& m : TokenProbe::made)
            names.push_back(m.first);
        return names;
    }
    // Uses at(), so a misspelt name throws instead of adding an empty ref to the map, as
    // operator[] would.
    std::string text(const std::string& name) { return texts.at(name)->text(); }
};

// --- Booking ------------------------------------------------------------------------------------------------

TEST_F(CompletionTest, EveryCounterIsAddedToItsGameTotal) {
    struct Booking {
        const char* label;
        int* counter;
        int* total;
    };
    // Each row pairs a counter of the finished map with the running total it is added to. The
    // first seven rows are finds, the last six are what the map held; the sum of iterations below
    // relies on that split.
    const std::vector<Booking> bookings = {
        {"found coins", &G::currentCoins, &G::inGameTotalFoundCoins},
        {"found secrets", &G::discoveredSecretsLvl, &G::inGameTotalFoundSecrets},
        {"found keys", &G::keysFoundLvl, &G::inGameTotalFoundKeys},
        {"opened chests", &G::openedChestsLvl, &G::inGameTotalOpenedChests},
        {"opened crates", &G::openedCratesLvl, &G::inGameTotalOpenedCrates},
        {"killed enemies", &G::killedEnemiesLvl, &G::inGameTotalKilledEnemies},
        {"found collectables", &G::collectedCollectablesLvl, &G::inGameTotalFoundCollectable},
        {"secrets", &G::totalSecretsLvl, &G::inGameTotalSecrets},
        {"keys", &G::totalKeysLvl, &G::inGameTotalKeys},
        {"chests", &G::totalChestsLvl, &G::inGameTotalChests},
        {"crates", &G::totalCratesLvl, &G::inGameTotalCrates},
        {"enemies", &G::totalEnemiesLvl, &G::inGameTotalEnemies},
        {"collectables", &G::totalCollectableLvl, &G::inGameTotalCollectable},
    };
    // Each counter gets a different value, so a counter booked into the wrong total shows up.
    // Found coins become 1 and must end at 101; the collectables in the last row become 13 and
    // must end at 113.
    for (size_t k = 0; k < bookings.size(); ++k) {
        *bookings[k].counter = static_cast<int>(k) + 1;
        *bookings[k].total = 100;
    }
    // Seven kinds, to agree with the value 7 that the loop above gave to collectedCollectablesLvl.
    G::whatCollectableIs = {0, 0, 0, 0, 0, 0, 0};
    G::lvlTime = 42.5f;
    G::inGameTotalTime = 1000;
    G::inGameTotalCollectedCoins = 7;
    // Found coins were set to 1 above, so 20 carried coins have to become 21.
    G::lastMapCoins = 20;

    load("CompleteLevel");

    for (size_t k = 0; k < bookings.size(); ++k)
        EXPECT_EQ(*bookings[k].total, 100 + static_cast<int>(k) + 1) << bookings[k].label;
    EXPECT_FLOAT_EQ(G::inGameTotalTime, 1042.5f);
    EXPECT_EQ(G::inGameTotalCollectedCoins, 7) << "only saved and loaded";
    EXPECT_EQ(G::lastMapCoins, 21) << "the map's coins join the carried coins at once";
    // One iteration stands for one token still to drop. The finds add up to 28; what the map held
    // adds nothing.
    EXPECT_EQ(recount->totalIterations, 1 + 2 + 3 + 4 + 5 + 6 + 7);
}

// --- Tokens -------------------------------------------------------------------------------------------------

TEST_F(CompletionTest, OneTokenPerFindEveryFifthOfASecondInKindOrder) {
    G::keysFoundLvl = 1;
    G::currentCoins = 2;
    G::discoveredSecretsLvl = 1;
    G::openedChestsLvl = 1;
    G::killedEnemiesLvl = 1;
    G::openedCratesLvl = 1;
    G::collectedCollectablesLvl = 2;
    // Kinds in the order they were found. Collectable1 therefore has to drop before Collectable0.
    G::whatCollectableIs = {1, 0};
    // Fixes the choice among the crate templates, so the opened crate drops as the one at index 1,
    // CrateB.
    engine::Random::global().scriptIntegers({1});

    load("CompleteLevel");
    runFor(0.55);
    EXPECT_TRUE(TokenProbe::made.empty()) << "the first token falls at 0.6 s";
    // Nine finds make nine tokens. The last is due at 0.6 + 8 * 0.2 = 2.2 s, and the run reaches
    // about 4.05 s, which leaves it time to fall through the trigger.
    runFor(3.5);

    EXPECT_EQ(madeNames(), (std::vector<std::string>{"KeyToken(Clone)", "CoinToken(Clone)", "CoinToken(Clone)",
                                                     "SecretToken(Clone)", "ChestToken(Clone)", "EnemyToken(Clone)",
                                                     "CrateB(Clone)", "Collectable1(Clone)", "Collectable0(Clone)"}));
    // The tolerance is one and a half frames at 60 frames per second, 0.025 s, because a token can
    // only be made on a frame and so may miss its exact time.
    for (size_t k = 0; k < TokenProbe::made.size(); ++k)
        EXPECT_NEAR(TokenProbe::made[k].second, 0.6 + 0.2 * static_cast<double>(k), 1.5 / 60) << k;
    // Coins move over as their tokens drop: the collected total goes up while the map's own count
    // runs down to zero.
    EXPECT_EQ(G::totalCollectedCoins, 2);
    EXPECT_EQ(G::currentCoins, 0);
    EXPECT_TRUE(G::whatCollectableIs.empty());
    EXPECT_EQ(recount->totalIterations, 0);
    EXPECT_FALSE(recount->hasPendingCall("CreateStuff")) << "the repeated call ends with the last token";

    // Every token fell through the counter and raised its own number.
    EXPECT_EQ(text("TxtKeys"), "1");
    EXPECT_EQ(text("TxtCoins"), "2");
    EXPECT_EQ(text("TxtSecret"), "1");
    EXPECT_EQ(text("TxtChests"), "1");
    EXPECT_EQ(text("TxtEnemyDeaths"), "1");
    EXPECT_EQ(text("TxtCrates"), "1");
    EXPECT_EQ(text("TxtCollectables"), "2");
}

// Sets no counters, so it relies on the finds standing at zero when a test starts.
TEST_F(CompletionTest, NothingFoundMakesNoTokenAndKeepsTheNumbers) {
    load("CompleteLevel");
    runFor(2.0);
    EXPECT_TRUE(TokenProbe::made.empty());
    for (const char* name : foundNames) {
        // With a level time of zero the clock reads "00:00", not "0".
        if (std::string(name) == "TxtTime") continue;
        EXPECT_EQ(text(name), "0") << name;
    }
}

TEST_F(CompletionTest, CollectableKindsWithoutATokenAreCountedOutUnseen) {
    G::collectedCollectablesLvl = 3;
    G::whatCollectableIs = {5, 0}; // kind 5 has no token, and the third find has no kind at all
    // Stands before the load so that errors from the load and from the run after it are both
    // captured.
    engine::LogCapture log;
    load("CompleteLevel");
    // Three finds take the slots at 0.6, 0.8 and 1.0 s, so 1.5 s is enough to count them out
    // although just one token appears.
    runFor(1.5);
    EXPECT_EQ(madeNames(), (std::vector<std::string>{"Collectable0(Clone)"}));
    EXPECT_EQ(G::collectedCollectablesLvl, 0);
    EXPECT_TRUE(G::whatCollectableIs.empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "collectables[5]"));
}

TEST_F(CompletionTest, LeavingEarlyStillCountsEveryCoinAndClearsTheFinds) {
    G::currentCoins = 5;
    G::lastMapCoins = 10;
    G::keysFoundLvl = 1;
    G::killedEnemiesLvl = 2;
    G::collectedCollectablesLvl = 1;
    G::whatCollectableIs = {0};
    load("CompleteLevel");
    // Tokens are due at 0.6, 0.8 and 1.0 s, so stopping at 0.85 s leaves four coins, two enemies
    // and a collectable still to come.
    runFor(0.85); // the key and one coin
    ASSERT_EQ(TokenProbe::made.size(), 2u);
    EXPECT_EQ(G::totalCollectedCoins, 1);

    // Leaving the screen settles what was pending. The four coins left join the one already
    // counted, giving 5. The carried coins stay at 10 + 5 = 15, since they were added in full when
    // the screen loaded and must not be added again.
    load("Map02");
    EXPECT_EQ(G::totalCollectedCoins, 5);
    EXPECT_EQ(G::lastMapCoins, 15);
    EXPECT_EQ(G::currentCoins, 0);
    EXPECT_EQ(G::keysFoundLvl, 0);
    EXPECT_EQ(G::killedEnemiesLvl, 0);
    EXPECT_EQ(G::collectedCollectablesLvl, 0);
    EXPECT_TRUE(G::whatCollectableIs.empty()) << "the kinds go with their counter";
    // Another second covers several drop intervals, which shows that the repeated call ended with
    // the screen.
    runFor(1.0);
    EXPECT_EQ(TokenProbe::made.size(), 2u);
}

// --- The counter --------------------------------------------------------------------------------------------

TEST_F(CompletionTest, TotalsStandBesideTheFoundNumbers) {
    G::totalSecretsLvl = 3;
    G::totalKeysLvl = 1;
    G::totalChestsLvl = 4;
    G::totalCratesLvl = 12;
    // A map without enemies still shows " / 0" instead of an empty text.
    G::totalEnemiesLvl = 0;
    G::totalCollectableLvl = 2;
    load("CompleteLevel");
    const std::vector<std::string> expected = {" / 3", " / 1", " / 4", " / 12", " / 0", " / 2"};
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(text(totalNames[k]), expected[k]) << totalNames[k];
}

// A token raises one number at most. When several flags are set, a fixed order of checks decides,
// not the order in which the flags are listed here: the mixed rows put coins before collectables,
// secrets before keys, keys before chests and crates before enemies.
TEST_F(CompletionTest, ATokenRaisesTheFirstNumberItsFlagsName) {
    struct Case {
        const char* label;
        const char* tag;
        std::vector<std::string> flags;
        // False leaves the component off the token altogether, which differs from a component with
        // no flag set. Neither may raise a number.
        bool withFlags;
        const char* raised; // nullptr: none
    };
    const std::vector<Case> cases = {
        {"coin", "CompletedObjects", {"TxtCoins"}, true, "TxtCoins"},
        {"coin before all", "CompletedObjects", {"TxtCollectables", "TxtCoins"}, true, "TxtCoins"},
        {"secret before keys", "CompletedObjects", {"TxtKeys", "TxtSecret"}, true, "TxtSecret"},
        {"keys before chests", "CompletedObjects", {"TxtChests", "TxtKeys"}, true, "TxtKeys"},
        {"chest", "CompletedObjects", {"TxtChests"}, true, "TxtChests"},
        {"crates before enemies", "CompletedObjects", {"TxtEnemyDeaths", "TxtCrates"}, true, "TxtCrates"},
        {"enemy", "CompletedObjects", {"TxtEnemyDeaths"}, true, "TxtEnemyDeaths"},
        {"collectable", "CompletedObjects", {"TxtCollectables"}, true, "TxtCollectables"},
        {"no flag", "CompletedObjects", {}, true, nullptr},
        {"no flags at all", "CompletedObjects", {}, false, nullptr},
        {"not a token", "Untagged", {"TxtCoins"}, true, nullptr},
    };
    load("CompleteLevel");
    for (const Case& c : cases) {
        // Puts each found number at 4, so a raise reads 5 and cannot be mistaken for a count that
        // began again at zero. rfind with position 0 tests for a prefix, which leaves the totals
        // alone.
        for (auto& [name, t] : texts)
            if (name.rfind("TxtTotal", 0) != 0 && name != "TxtTime" && name != "TxtScore") t->setText("4");
        engine::Object& tokenObject = world().createObject("Token");
        tokenObject.setTag(c.tag);
        if (c.withFlags) {
            auto& kind = tokenObject.add<game::collectableItemCounts>();
            for (const std::string& f : c.flags) {
                if (f == "TxtCoins") kind.TxtCoins = true;
                if (f == "TxtSecret") kind.TxtSecret = true;
                if (f == "TxtKeys") kind.TxtKeys = true;
                if (f == "TxtChests") kind.TxtChests = true;
                if (f == "TxtCrates") kind.TxtCrates = true;
                if (f == "TxtEnemyDeaths") kind.TxtEnemyDeaths = true;
                if (f == "TxtCollectables") kind.TxtCollectables = true;
            }
        }
        // Far from the trigger, so physics does not report the same token a second time. The
        // contact is delivered by the direct call below.
        tokenObject.setPosition({40, 40, 0});
        counter->triggerBegin(tokenObject.add<engine::BoxCollider>());
        for (const char* name : foundNames) {
            if (std::string(name) == "TxtTime") continue;
            bool raised = c.raised && std::string(name) == c.raised;
            EXPECT_EQ(text(name), raised ? "5" : "4") << c.label << ": " << name;
        }
        // tmpInt holds the number last written, so it is checked just for the rows that raise one.
        if (c.raised) {
            EXPECT_EQ(counter->tmpInt, 5) << c.label;
        }
        world().destroy(&tokenObject);
        frames(1);
    }
}

// A text that cannot be read as a number counts as 0, so the first token turns "keys" into "1",
// and a warning names the text.
TEST_F(CompletionTest, AFoundTextWithoutANumberCountsFromZero) {
    load("CompleteLevel");
    texts.at("TxtKeys")->setText("keys");
    engine::Object& tokenObject = world().createObject("Token");
    tokenObject.setTag("CompletedObjects");
    tokenObject.add<game::collectableItemCounts>().TxtKeys = true;
    // Opened after the load, so the warning can only come from the contact itself. No frame runs
    // afterwards, which keeps physics from counting the token again.
    engine::LogCapture log;
    counter->triggerBegin(tokenObject.add<engine::BoxCollider>());
    EXPECT_EQ(text("TxtKeys"), "1");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "TxtKeys"));
}

// --- Score roll ---------------------------------------------------------------------------------------------

TEST(ScoreMilestones, DigitByDigitFromTheLeft) {
    // Each step is the target cut off after one more digit, with zeros to its right: 1234 to 5678
    // goes 5000, 5600, 5670, 5678. Steps that would change nothing are left out, so 0 to 305 has
    // no separate step for the tens. The target is added once more at the end, which is why a roll
    // closes with it twice and equal scores give it once.
    struct Case {
        int current;
        int target;
        std::vector<int> steps;
    };
    const std::vector<Case> cases = {
        {1234, 5678, {5000, 5600, 5670, 5678, 5678}},
        {5678, 1234, {1000, 1200, 1230, 1234, 1234}}, // after a reload the score rolls down
        {42, 42, {42}},
        {0, 0, {0}},
        {0, 305, {300, 305, 305}},
        {1, 10, {10, 10}},
        {5000, 5678, {5600, 5670, 5678, 5678}},
        // Wider than seven digits: both at the wider width.
        {999, 12345678, {10000000, 12000000, 12300000, 12340000, 12345000, 12345600, 12345670, 12345678, 12345678}},
        {123456789, 5, {0, 5, 5}},
        {99999999, 100000000, {100000000, 100000000}},
        {2147483647, 2147483647, {2147483647}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::LvlCompleteCounter::GenerateMilestones(c.current, c.target), c.steps)
            << c.current << " to " << c.target;
}

TEST_F(CompletionTest, ScoreRollsFromTheLastMapsScoreEveryThreeTenths) {
    struct Case {
        int lastMapScore;
        int currentScore;
        std::vector<std::string> shown;
    };
    // Scores are padded to seven digits and grow wider when they need to. The doubled target at
    // the end of the milestones does not appear, since it leaves the text unchanged.
    const std::vector<Case> cases = {
        {1234, 5678, {"0005000", "0005600", "0005670", "0005678"}},
        {999,
         12345678,
         {"10000000", "12000000", "12300000", "12340000", "12345000", "12345600", "12345670", "12345678"}},
        {700, 700, {"0000700"}},
    };
    for (const Case& c : cases) {
        // Both values have to be in place before the load, because the counter takes its start and
        // target from them as the screen comes up.
        G::lastMapScore = c.lastMapScore;
        G::currentScore = c.currentScore;
        load("CompleteLevel");
        // The global already holds the new score while the counter still rolls from the old one;
        // the counter's own lastMapScore reaches the target at the end of the roll.
        EXPECT_EQ(G::lastMapScore, c.currentScore) << "the game-wide score of the latest screen";
        EXPECT_EQ(counter->targetScore, c.currentScore);
        std::vector<std::string> shown;
        std::vector<double> changedAt;
        // 240 frames are 4 s at 60 frames per second. The longest roll here shows eight values, so
        // its last change comes about 7 * 0.3 = 2.1 s after the first.
        for (int f = 0; f < 240; ++f) {
            const std::string& now = texts.at("TxtScore")->text();
            // Records a value only when the text changes. The first look comes before any frame of
            // this loop, so the first milestone has to be on screen right after the load, not the
            // old score.
            if (shown.empty() || shown.back() != now) {
                shown.push_back(now);
                changedAt.push_back(world().clock().gameTime());
            }
            frames(1);
        }
        EXPECT_EQ(shown, c.shown) << c.lastMapScore;
        for (size_t k = 1; k < changedAt.size(); ++k)
            EXPECT_NEAR(changedAt[k] - changedAt[k - 1], 0.3, 1.5 / 60) << k;
        EXPECT_EQ(counter->lastMapScore, c.currentScore);
    }
}

// --- Time count ---------------------------------------------------------------------------------------------

TEST(TimeMilestones, ThirtySixEqualStepsThenTheEnd) {
    // The list runs from start to end and then gets the end once more, so an empty span still
    // gives two entries. When the start lies beyond the end there is nothing to step through and
    // the end stands alone.
    EXPECT_EQ(game::LvlCompleteCounter::GenerateTimeMilestones(0, 0), (std::vector<float>{0, 0}));
    EXPECT_EQ(game::LvlCompleteCounter::GenerateTimeMilestones(3, 3), (std::vector<float>{3, 3}));
    EXPECT_EQ(game::LvlCompleteCounter::GenerateTimeMilestones(5, 2), (std::vector<float>{2}));

    std::vector<float> whole = game::LvlCompleteCounter::GenerateTimeMilestones(0, 36);
    // 36 steps make 37 values from 0 to 36, and the added end makes 38.
    ASSERT_EQ(whole.size(), 38u);
    for (int k = 0; k <= 36; ++k)
        EXPECT_EQ(whole[static_cast<size_t>(k)], static_cast<float>(k));
    EXPECT_EQ(whole.back(), 36.0f);

    std::vector<float> level = game::LvlCompleteCounter::GenerateTimeMilestones(0, 125.7f);
    // 125.7 / 36 has no exact float value, so the summed steps may land just under or just over
    // the end. The 37th value is then either kept or dropped, and both sizes are right.
    ASSERT_GE(level.size(), 37u);
    ASSERT_LE(level.size(), 38u);
    EXPECT_EQ(level.front(), 0.0f);
    EXPECT_EQ(level.back(), 125.7f);
    // Leaves out the last pair, because the added end may repeat the value before it instead of
    // lying a full step on.
    for (size_t k = 1; k + 1 < level.size(); ++k)
        EXPECT_NEAR(level[k] - level[k - 1], 125.7f / 36, 1e-3f);

    // Comparisons with NaN are false, so no step is taken and just the end is added. The size is
    // checked because NaN does not equal itself.
    EXPECT_EQ(game::LvlCompleteCounter::GenerateTimeMilestones(0, std::nanf("")).size(), 1u) << "never endless";
}

TEST(CounterTimeFormat, WholeMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded: 125.7 s is 2 minutes and 5.7 seconds and reads "02:05".
    // Negative times read as zero.
    for (const Case& c : std::vector<Case>{{0, "00:00"}, {125.7f, "02:05"}, {61.2f, "01:01"}, {-3, "00:00"}})
        EXPECT_EQ(game::LvlCompleteCounter::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(CompletionTest, TimeCountsUpToTheLevelTime) {
    struct Case {
        float lvlTime;
        const char* first;
        const char* last;
        size_t minChanges;
    };
    // Steps of about 3.5 s each change the whole seconds, so close to 37 texts appear; asking for
    // 30 leaves room for some that fall between two looks.
    const std::vector<Case> cases = {{0, "00:00", "00:00", 1}, {125.7f, "00:00", "02:05", 30}};
    for (const Case& c : cases) {
        G::lvlTime = c.lvlTime;
        load("CompleteLevel");
        EXPECT_EQ(counter->totalLvlTime, c.lvlTime);
        std::vector<std::string> shown;
        for (int f = 0; f < 300; ++f) {
            // text() returns by value; binding the result to a const reference keeps that
            // temporary alive to the end of the loop body.
            const std::string& now = text("TxtTime");
            if (shown.empty() || shown.back() != now) shown.push_back(now);
            frames(1);
        }
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), c.first) << "shown at once";
        EXPECT_EQ(shown.back(), c.last);
        EXPECT_GE(shown.size(), c.minChanges);
        // Exact equality holds because the list of steps ends with the level time itself, not with
        // a sum of steps.
        EXPECT_EQ(counter->newTime, c.lvlTime);
        // Both fields are padded to two digits, so comparing the strings compares the times.
        for (size_t k = 1; k < shown.size(); ++k)
            EXPECT_LT(shown[k - 1], shown[k]) << "counts up only";
    }
}

} // namespace

namespace {

// The completion screen as shipped in data/scenes.
class ShippedCompletionTest : public gamekit::GameTest {
protected:
    // Gives "(missing)" when the object or its text view is not there, so a changed scene fails
    // with a readable mismatch instead of a null dereference.
    std::string shown(const std::string& name) {
        engine::Object* o = world().findByName(name);
        engine::TextView* t = o ? o->get<engine::TextView>() : nullptr;
        return t ? t->text() : "(missing)";
    }
};

TEST_F(ShippedCompletionTest, CountsTheMapOut) {
    G::keysFoundLvl = 1;
    G::currentCoins = 3;
    G::openedCratesLvl = 2;
    G::collectedCollectablesLvl = 1;
    // The shipped scene has to offer a token for kind 1; a kind without one is logged as an error,
    // and the error count below would catch it.
    G::whatCollectableIs = {1};
    G::totalKeysLvl = 2;
    G::totalCratesLvl = 5;
    G::lvlTime = 65;
    G::currentScore = 1500;
    engine::LogCapture log;
    world().loadNow("CompleteLevel");
    ASSERT_EQ(world().activeScene().name, "CompleteLevel");
    // One key, three coins, two crates and one collectable make seven tokens, the last due at
    // about 1.8 s. The rest of the 5 s lets them settle and the time and score finish.
    runSeconds(5.0);
    EXPECT_EQ(shown("TxtKeys"), "1");
    EXPECT_EQ(shown("TxtCoins"), "3");
    EXPECT_EQ(shown("TxtCrates"), "2");
    EXPECT_EQ(shown("TxtCollectables"), "1");
    EXPECT_EQ(shown("TxtSecret"), "0");
    EXPECT_EQ(shown("TxtTotalKeys"), " / 2");
    EXPECT_EQ(shown("TxtTotalCrates"), " / 5");
    EXPECT_EQ(shown("TxtTime"), "01:05");
    EXPECT_EQ(shown("TxtScore"), "0001500");
    EXPECT_EQ(G::totalCollectedCoins, 3);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    // The tokens come to rest on the screen's ground.
    const auto tokens = world().findAllByTag("CompletedObjects");
    // Counted tokens stay in the world, so the number found by tag equals the number dropped.
    EXPECT_EQ(tokens.size(), 7u);
    // A token that missed the ground would have fallen well below this height by now.
    for (engine::Object* token : tokens)
        EXPECT_GT(token->position().y, -1.5f);
}

} // namespace
