// The shop segment of `make demo`, played as the Makefile plays it: the shipped data, the shipped input
// script, easy mode from Map06, a fresh save folder. Beyond the exit door the hero takes the map's coins,
// opens the stand, buys the sword, has too few coins for the bow and startles the pigeons; the keeper
// leaves the view and the stand closes. The hens run on their perch over the way and the fish keep to their
// pond under the plank.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/level/wildlife/chicken_little.hpp"
#include "game/level/wildlife/fish_horizontal.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// 2400 frames are 40 seconds of play at 60 frames a second. The name also tells removeSegmentSaves
// whose saves to delete.
const gamekit::Segment kSegment{.scene = "Map06", .input = "map06_shop.input", .frames = 2400, .name = "map06-shop"};

// The defaults of the end values are the opposite of what the cases expect (coins -1, no sword,
// bow owned, keeper opaque, bombs shown), so a play that never filled them in fails. fishLeftWater
// is the exception: it starts at the expected value, and fishAtEnd reaching 2 is what proves the
// fish were looked at.
struct Record {
    gamekit::SegmentRun run;
    std::vector<std::string> scenes;
    int mostCoins = 0;
    int coinsAtEnd = -1;
    bool swordAtEnd = false;
    bool bowAtEnd = true;
    float keeperAlphaAtEnd = 1;
    bool bombsShownAtEnd = true;
    bool henRan = false;
    int fishAtEnd = 0;
    bool fishLeftWater = false;
};

Record play() {
    // The callback writes into this local by reference while the play runs. The "AtEnd" values are
    // overwritten on each call, so the last one in Map06 stands; mostCoins, henRan and
    // fishLeftWater keep what was seen at any call.
    Record r;
    r.run = gamekit::playSegment(kSegment, [&r](app::PlaySession& session, const gamekit::SegmentRun&) {
        engine::World& w = session.world();
        // In another scene nothing is sampled, so the values last seen in Map06 stay.
        if (w.activeScene().name != "Map06") return;
        r.mostCoins = std::max(r.mostCoins, G::currentCoins);
        r.coinsAtEnd = G::currentCoins + G::lastMapCoins;
        r.swordAtEnd = G::hasSword;
        r.bowAtEnd = G::hasBow;
        if (engine::Object* keeper = w.findByName("Keeper"))
            if (auto* sprite = keeper->get<engine::SpriteView>()) r.keeperAlphaAtEnd = sprite->color.a;
        engine::Object* bombs = w.findByName("Bombs");
        // Bombs that are not found count as hidden, the same as inactive ones.
        r.bombsShownAtEnd = bombs && bombs->activeInTree();
        for (game::ChickenLittle* hen : w.findAll<game::ChickenLittle>())
            if (hen->isRunnig) r.henRan = true;
        const std::vector<game::FishHorizontal*> fish = w.findAll<game::FishHorizontal>();
        r.fishAtEnd = static_cast<int>(fish.size());
        for (const game::FishHorizontal* f : fish)
            if (!f->canSwimUp) r.fishLeftWater = true;
    });
    // A scene line is cut at its first space; without a space, find gives npos and the whole text
    // is kept.
    for (const app::TraceLine& line : r.run.trace)
        if (line.kind == "scene") r.scenes.push_back(line.text.substr(0, line.text.find(' ')));
    gamekit::removeSegmentSaves(kSegment);
    // G is shared by the whole process, so it is reset for the next suite, after the callback has
    // copied what the cases need.
    G::resetToDefaults();
    return r;
}

class Map06Shop : public ::testing::Test {
protected:
    // Played once for the suite; the cases only read the record, so their order does not matter.
    static void SetUpTestSuite() { record_ = new Record(play()); }
    static void TearDownTestSuite() {
        delete record_;
        record_ = nullptr;
    }
    static const Record& rec() { return *record_; }
    // A missing line fails the case without stopping it and yields frame 0, so later order checks
    // may fail as well.
    static uint64_t at(const std::string& prefix) {
        const std::optional<uint64_t> f = rec().run.frameStarting(prefix);
        EXPECT_TRUE(f.has_value()) << prefix;
        return f.value_or(0);
    }

private:
    static inline Record* record_ = nullptr;
};

TEST_F(Map06Shop, TheHeroStaysInTheMapWithoutAProblem) {
    ASSERT_FALSE(rec().scenes.empty());
    EXPECT_EQ(rec().scenes.front(), "Map06");
    EXPECT_EQ(rec().scenes.size(), 1u) << "the way over the door keeps him from the exit";
    EXPECT_EQ(rec().run.count("walks in through the exit door"), 0);
    const std::vector<app::TraceLine> problems = rec().run.problems();
    // front() is evaluated only when the expectation fails, that is, when the list is not empty.
    EXPECT_TRUE(problems.empty()) << problems.front().text;
}

TEST_F(Map06Shop, TheStandShowsItsGoodsOneByOneAfterItOpens) {
    const uint64_t opens = at("ShopController: the shop opens with 3 goods");
    const uint64_t sword = at("ShopController: Sword is on show");
    const uint64_t bow = at("ShopController: Bow is on show");
    const uint64_t bombs = at("ShopController: Bombs is on show");
    EXPECT_LT(opens, sword);
    // Half a second apart at 60 frames a second.
    EXPECT_NEAR(static_cast<double>(bow - sword), 30, 1);
    // The frames are unsigned: goods shown in the wrong order would wrap to a huge difference and
    // fail here too.
    EXPECT_NEAR(static_cast<double>(bombs - bow), 30, 1);
}

TEST_F(Map06Shop, TheMapsCoinsBuyOneGoodAndNotTwo) {
    EXPECT_EQ(rec().mostCoins, 5) << "the five coins on the way over the door";
    const uint64_t shown = at("ShopController: Bombs is on show");
    const uint64_t bought = at("ShopItem: the sword is bought for 4 coins; 1 left");
    const uint64_t refused = at("ShopItem: the bow costs 3 coins and the hero has 1; nothing is sold");
    EXPECT_LT(shown, bought);
    EXPECT_LT(bought, refused);
    EXPECT_EQ(rec().run.count("is bought for"), 1);
    EXPECT_TRUE(rec().swordAtEnd);
    EXPECT_FALSE(rec().bowAtEnd);
    // 5 coins less 4 for the sword leave 1, short of the bow's 3, and the refusal takes nothing.
    EXPECT_EQ(rec().coinsAtEnd, 1);
}

TEST_F(Map06Shop, ThePigeonsAreStartledAndFlyOff) {
    const uint64_t refused = at("ShopItem: the bow costs 3 coins");
    for (const char* pigeon : {"Pigeon1", "Pigeon2", "Pigeon3"}) {
        SCOPED_TRACE(pigeon);
        const std::string name(pigeon);
        const uint64_t startled = at("FlyingBird: " + name + " is startled");
        const uint64_t off = at("FlyingBird: " + name + " takes off");
        const uint64_t gone = at("FlyingBird: " + name + " is gone");
        EXPECT_GT(startled, refused);
        // Being startled and taking off may fall in the same frame.
        EXPECT_LE(startled, off);
        EXPECT_LT(off, gone);
    }
}

TEST_F(Map06Shop, TheKeeperLeavesTheViewVanishesAndTheStandCloses) {
    const uint64_t refused = at("ShopItem: the bow costs 3 coins");
    const uint64_t vanishes = at("NPC: Keeper vanishes");
    const uint64_t closes = at("ShopController: the shop closes");
    EXPECT_GT(vanishes, refused);
    // Both lines must carry the same frame: the stand closes as the keeper vanishes, not later.
    EXPECT_EQ(vanishes, closes);
    // Compared exactly: a keeper still faintly visible fails.
    EXPECT_EQ(rec().keeperAlphaAtEnd, 0);
    EXPECT_FALSE(rec().bombsShownAtEnd) << "the unsold goods are hidden";
    // Only one of the three goods was sold, so the stand closes with stock left.
    EXPECT_EQ(rec().run.count("sold out"), 0);
}

TEST_F(Map06Shop, TheHensRunAndTheFishKeepToTheirPond) {
    EXPECT_TRUE(rec().henRan);
    EXPECT_EQ(rec().fishAtEnd, 2);
    EXPECT_FALSE(rec().fishLeftWater);
    EXPECT_EQ(rec().run.count("died out of the water"), 0);
}

} // namespace
