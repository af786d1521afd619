// The last map, as `make demo` runs its segment: the book and the false credits, the boss woken by the
// talk before the fight, three heavy objects dropped on him by the levers of three rooms, his death, the
// last talk, the real credits and the main menu with the game-wide state reset.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/boss/final_boss_behavior.hpp"
#include "game/enemies/boss/map09_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

// One description serves both playSegment and removeSegmentSaves, so the cleanup in play() targets
// the saves of this very run.
const gamekit::Segment kSegment{.scene = "Map09", .input = "map09_boss.input", .frames = 5200, .name = "map09-boss"};

// What one playthrough leaves for the tests: some fields are sampled in the callback while the
// game runs, the rest come from the finished trace. fightingFlagAtEnd and coinsAtEnd start at
// values the tests reject (true and -1), so a run that never sampled them cannot pass.
struct BossRecord {
    std::vector<app::TraceLine> trace;
    int maxHitCount = 0;
    bool bossDead = false;
    std::optional<uint64_t> phase2Frame;
    std::optional<uint64_t> phase3Frame;
    bool fightingFlagDuringFight = false;
    std::string lastScene;
    bool fightingFlagAtEnd = true;
    int coinsAtEnd = -1;
};

BossRecord play() {
    BossRecord r;
    // Setting MAP09_TUNE to any value, even an empty one, prints positions and the hit count on
    // every 20th frame while the boss is found; -1 stands in for a hero who is not there.
    const bool tune = std::getenv("MAP09_TUNE") != nullptr;
    gamekit::SegmentRun run = gamekit::playSegment(kSegment, [&](app::PlaySession& session,
                                                                 const gamekit::SegmentRun&) {
        engine::World& world = session.world();
        r.lastScene = world.activeScene().name;
        if (r.lastScene == "Map09") {
            if (auto boss = world.findFirst<game::FinalBossBehavior>(true)) {
                // The peak is kept, not the latest value, so the count outlives the boss and the
                // change of scene; bossDead latches in the same way.
                r.maxHitCount = std::max(r.maxHitCount, boss->hitCount);
                r.bossDead = r.bossDead || boss->isDead;
                if (tune && session.frameCount() % 20 == 0) {
                    auto hero = world.findFirst<game::PlayerOneScript>();
                    std::printf("%llu hero %.2f %.2f boss %.2f hits %d\n", (unsigned long long)session.frameCount(),
                                hero ? hero->object().position().x : -1.f, hero ? hero->object().position().y : -1.f,
                                boss->object().position().x, boss->hitCount);
                }
            }
            if (G::alreadyFightingBoss) r.fightingFlagDuringFight = true;
        }
        // Outside the Map09 check and overwritten on each call, so the values of the last sampled
        // frame remain, whichever scene that is.
        r.fightingFlagAtEnd = G::alreadyFightingBoss;
        r.coinsAtEnd = G::currentCoins;
    });
    r.trace = std::move(run.trace);
    for (const app::TraceLine& l : r.trace) {
        // Only the first matching line counts: once the optional holds a frame, later matches are
        // skipped.
        if (!r.phase2Frame && l.text == "Map09: the fight moves to room 2") r.phase2Frame = l.frame;
        if (!r.phase3Frame && l.text == "Map09: the fight moves to room 3") r.phase3Frame = l.frame;
    }
    gamekit::removeSegmentSaves(kSegment);
    return r;
}

// The segment is played once for the whole suite and the tests only read the record, so they
// depend neither on their order nor on each other.
class Map09Boss : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run_ = new BossRecord(play()); }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
        // The reset waits until the last test is done; the record holds copies of the flag and the
        // coins, so it is unaffected, and later suites in the process start from the defaults.
        G::resetToDefaults();
    }
    static const BossRecord& run() { return *run_; }
    // The frame of the first line whose whole text matches, whatever its kind. Since no prefix is
    // accepted, "The credits roll" does not find "The credits roll (false ones)".
    static std::optional<uint64_t> at(const std::string& text) {
        for (const app::TraceLine& l : run().trace)
            if (l.text == text) return l.frame;
        return std::nullopt;
    }
    static int count(const std::string& text) {
        int n = 0;
        for (const app::TraceLine& l : run().trace)
            if (l.text == text) ++n;
        return n;
    }
    static BossRecord* run_;
};

BossRecord* Map09Boss::run_ = nullptr;

TEST_F(Map09Boss, TheBookLeadsToTheFalseCreditsAndThePlatforms) {
    auto book = at("Map09: the book is taken; its conversation waits");
    auto fake = at("The credits roll (false ones)");
    auto platforms = at("Map09: the platforms appear");
    // An empty optional must stop the test here, because the comparisons below dereference all
    // three.
    ASSERT_TRUE(book && fake && platforms);
    EXPECT_LT(*book, *fake);
    EXPECT_LT(*fake, *platforms);
    EXPECT_EQ(count("Credits: canvas 1 of 2") + count("Credits: canvas 2 of 2"), 2);
    EXPECT_EQ(count("Playing map09Break music"), 1);
}

TEST_F(Map09Boss, TheFightGoesThroughBothRoomChangesAndThreeHits) {
    auto entry = at("The hero enters the boss room");
    auto begins = at("Map09: the fight begins");
    auto hit1 = at("Map09: first hit; the door to room 2 opens");
    auto hit2 = at("Map09: second hit; the door to room 3 opens");
    auto dead = at("Map09: the boss is beaten; the last door opens");
    ASSERT_TRUE(entry && begins && hit1 && hit2 && dead);
    ASSERT_TRUE(run().phase2Frame && run().phase3Frame);
    // Strict comparisons: each step of the fight must fall on a later frame than the one before,
    // with each room change between two hits.
    EXPECT_LT(*entry, *begins);
    EXPECT_LT(*begins, *hit1);
    EXPECT_LT(*hit1, *run().phase2Frame);
    EXPECT_LT(*run().phase2Frame, *hit2);
    EXPECT_LT(*hit2, *run().phase3Frame);
    EXPECT_LT(*run().phase3Frame, *dead);
    EXPECT_EQ(run().maxHitCount, 3);
    EXPECT_TRUE(run().bossDead);
    EXPECT_EQ(count("The boss is hit: 1 of 3") + count("The boss is hit: 2 of 3") + count("The boss is hit: 3 of 3"),
              3);
    // The first hit marks the fight as begun for the rest of the run, until the game ends.
    EXPECT_TRUE(run().fightingFlagDuringFight);
}

TEST_F(Map09Boss, TheLastTalkRollsTheRealCreditsAndTheGameEndsInTheMainMenu) {
    auto dead = at("Map09: the boss is beaten; the last door opens");
    auto darkens = at("Map09: the screen darkens before the credits");
    auto credits = at("The credits roll");
    auto over = at("The credits are over; the game ends");
    ASSERT_TRUE(dead && darkens && credits && over);
    EXPECT_LT(*dead, *darkens);
    EXPECT_LT(*darkens, *credits);
    EXPECT_LT(*credits, *over);
    // For i = 3 this looks for "Credits: canvas 3 of 5", which the false credits, numbered "of 2",
    // can never match.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(count("Credits: canvas " + std::to_string(i) + " of 5"), 1) << i;
    EXPECT_EQ(run().lastScene, "MainMenu");
    // The end of the game resets the game-wide state: a new game starts map 9 at its beginning.
    EXPECT_FALSE(run().fightingFlagAtEnd);
    EXPECT_EQ(run().coinsAtEnd, 0);
}

TEST_F(Map09Boss, TheMapPlaysWithoutErrorsOrWarnings) {
    // Through the credits and into the main menu.
    for (const app::TraceLine& l : run().trace) {
        EXPECT_NE(l.kind, "error") << l.frame << ": " << l.text;
        EXPECT_NE(l.kind, "warning") << l.frame << ": " << l.text;
    }
}

} // namespace
