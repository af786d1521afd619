// The hazards segment of `make demo`, played as the Makefile plays it: the shipped data and input script,
// easy mode from Map04, a fresh save folder. Up the ladder west of the start and along the upper road: the
// mouse cuts two ropes and what they held falls (a plain rolling rock, and a stone that turns to ground);
// spikes rise ahead of the hero; a small-rock stream from the pools starts and stops; a mine goes off at his
// touch; he walks under a piston while it is up, its tentacle trailing; and the giant rock let go at him is
// held by the stopper whose lever he struck on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/level/hazards/giant_rock.hpp"
#include "game/level/hazards/tentacle.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

// Plays one scripted segment from start to end and checks afterwards what happened in it. The
// first test to call record() triggers the play, and the tests after it read the same stored
// result, so they can run in any order or alone. Two kinds of evidence come out of it: the trace
// lines, which carry frame numbers and prove order and timing, and values sampled from the live
// world by the callback, which prove positions and states that the trace does not hold. The
// session is over by the time a test runs, so anything new to be checked in the world has to be
// sampled in the callback and kept in HazardsRecord.
const gamekit::Segment kSegment{
    .scene = "Map04", .input = "map04_hazards.input", .frames = 1800, .name = "map04-hazards"};

// The starting values are chosen to fail the checks if the object is never found: 100 lies far
// above the heights expected here, and -1 can't be mistaken for a real count of 0. Fields ending
// in AtEnd are overwritten at each sample, so the last one stands; the lowest, most and longest
// ones keep an extreme over the whole play.
struct HazardsRecord {
    gamekit::SegmentRun run;
    std::string stoneTagAtEnd;
    float stoneYAtEnd = 100;
    float plainRockLowest = 100;
    int stoneRopePartsAtEnd = -1;
    int rockRopePartsAtEnd = -1;
    float spikesRise = 0; // local height at the end above where they lay
    int mostSmallRocks = 0;
    int smallRocksAtEnd = -1;
    bool mineGoneAtEnd = false;
    float pistonLowest = 100;
    float pistonWhenHeroUnder = 0;  // the piston's lowest height while the hero stood under it
    float tentacleLongestTrail = 0; // the farthest its last point lagged below its root
    engine::Vec2 giantRockAtEnd{};
    bool giantRockFrozenAtEnd = false;
};

// Small stream rocks and the big rolling rock carry the same GiantRock component, and only
// miniRockVariant tells them apart.
int activeSmallRocks(engine::World& w) {
    int n = 0;
    for (game::GiantRock* r : w.findAll<game::GiantRock>())
        if (r->miniRockVariant) ++n;
    return n;
}

// The function-local static runs the lambda once, on the first call, and keeps the result for the
// rest of the process, so the 1800 frames are played a single time however many tests ask.
const HazardsRecord& record() {
    static const HazardsRecord r = [] {
        HazardsRecord out;
        // Replaces the member's default of 0 so that std::min can work downwards; a value still at
        // 100 after the play means the hero was never under the piston.
        out.pistonWhenHeroUnder = 100;
        out.run = gamekit::playSegment(kSegment, [&](app::PlaySession& session, const gamekit::SegmentRun&) {
            engine::World& w = session.world();
            // Objects are looked up afresh at each sample, since they can disappear during play.
            // When one is missing, its last sampled value stays.
            if (engine::Object* stone = w.findByName("Stone")) {
                out.stoneTagAtEnd = stone->tag();
                out.stoneYAtEnd = stone->position().y;
            }
            if (engine::Object* rock = w.findByName("PlainRock"))
                out.plainRockLowest = std::min(out.plainRockLowest, rock->position().y);
            if (engine::Object* rope = w.findByName("StoneRope")) out.stoneRopePartsAtEnd = rope->numChildren();
            if (engine::Object* rope = w.findByName("RockRope")) out.rockRopePartsAtEnd = rope->numChildren();
            // The spikes lie at local height -0.9, so adding 0.9 gives the rise: an end height of
            // -0.75 reads as 0.15.
            if (engine::Object* trap = w.findByName("SoilSpikes"))
                if (engine::Object* spikes = trap->child(0)) out.spikesRise = spikes->localPosition().y + 0.9f;
            const int small = activeSmallRocks(w);
            out.mostSmallRocks = std::max(out.mostSmallRocks, small);
            out.smallRocksAtEnd = small;
            out.mineGoneAtEnd = w.findByName("Mine") == nullptr;
            auto hero = w.findFirst<game::PlayerOneScript>();
            if (engine::Object* piston = w.findByName("Piston")) {
                const float y = piston->position().y;
                out.pistonLowest = std::min(out.pistonLowest, y);
                // Under means within 0.8 sideways of the piston's centre and above height 9, which
                // leaves out moments when he is at the same x but lower down.
                if (hero && std::abs(hero->object().position().x - piston->position().x) < 0.8f &&
                    hero->object().position().y > 9)
                    out.pistonWhenHeroUnder = std::min(out.pistonWhenHeroUnder, y);
                if (auto* tentacle = piston->findInChildren<game::Tentacle>())
                    if (tentacle->segmentPoses.size() > 1)
                        out.tentacleLongestTrail =
                            std::max(out.tentacleLongestTrail,
                                     tentacle->segmentPoses.front().y - tentacle->segmentPoses.back().y);
            }
            // If the first rock found is a small one, this sample is skipped and the big rock's
            // earlier values stay.
            if (auto rock = w.findFirst<game::GiantRock>(); rock && !rock->miniRockVariant) {
                out.giantRockAtEnd = rock->object().position().xy();
                auto* body = rock->object().get<engine::Body>();
                out.giantRockFrozenAtEnd = body && body->constraints() == engine::BodyConstraints::FreezePosition;
            }
        });
        gamekit::removeSegmentSaves(kSegment);
        // The play changes global game state that outlives the session; without the reset it would
        // carry over into other tests in the same process.
        game::GlobalVarsInGame::resetToDefaults();
        return out;
    }();
    return r;
}

const gamekit::SegmentRun& run() {
    return record().run;
}

TEST(Map04Hazards, PlaysWithoutAProblemAndTheHeroIsHurtOnlyByTheMine) {
    ASSERT_TRUE(run().started);
    for (const app::TraceLine& l : run().problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
    const std::optional<uint64_t> mine = run().frameOf("The mine 'Mine' goes off");
    ASSERT_TRUE(mine);
    EXPECT_EQ(run().count("is hurt"), 1);
    const std::optional<uint64_t> hurt = run().frameStarting("is hurt at (");
    ASSERT_TRUE(hurt);
    // Frame numbers are unsigned, so a hurt before the mine went off would wrap to a huge
    // difference and fail here too.
    EXPECT_LE(*hurt - *mine, 1u);
    EXPECT_EQ(run().count("dies"), 0);
    EXPECT_TRUE(record().mineGoneAtEnd) << "gone once its blast has sounded";
}

TEST(Map04Hazards, TheMouseCutsBothRopesAndWhatTheyHeldFalls) {
    EXPECT_EQ(run().count("' of 'StoneRope'"), 1);
    EXPECT_EQ(run().count("' of 'RockRope'"), 1);
    EXPECT_EQ(record().stoneRopePartsAtEnd, 3);
    EXPECT_EQ(record().rockRopePartsAtEnd, 3);
    // This is the first cut of either rope, and both falls are timed from it.
    const std::optional<uint64_t> cut = run().frameStarting("The pointer cuts the rope part ");
    const std::optional<uint64_t> rolls = run().frameOf("The rock 'PlainRock' rolls fast: it hurts");
    const std::optional<uint64_t> slows = run().frameOf("The rock 'PlainRock' has slowed down: harmless now");
    const std::optional<uint64_t> settled =
        run().frameOf("The stone 'Stone' has settled: it is ground to stand on now");
    ASSERT_TRUE(cut && rolls && slows && settled);
    EXPECT_LT(*cut, *rolls);
    EXPECT_LT(*rolls, *slows);
    // At 60 frames a second the 2 s wait alone takes 120 frames, so the upper bound of 200 leaves
    // fewer than 80 for the fall.
    EXPECT_GE(*settled - *cut, 120u) << "2 s after it reached its settling place";
    EXPECT_LT(*settled - *cut, 200u);
    EXPECT_EQ(record().stoneTagAtEnd, "Ground");
    EXPECT_NEAR(record().stoneYAtEnd, 9.25f, 0.2f) << "lying on the road";
    EXPECT_LT(record().plainRockLowest, 9.6f) << "the rock came down onto the road";
}

TEST(Map04Hazards, TheSpikesRiseAheadOfTheHeroAndHeJumpsThem) {
    const std::optional<uint64_t> rise = run().frameOf("The spikes 'SoilSpikes' rise out of the soil");
    ASSERT_TRUE(rise);
    EXPECT_EQ(run().count("rise out of the soil"), 1);
    EXPECT_NEAR(record().spikesRise, 0.15f, 0.01f) << "up by their rise, and no further";
}

TEST(Map04Hazards, TheSmallRockStreamStartsDropsTwoRocksAndStopsAtItsEnd) {
    const std::optional<uint64_t> starts = run().frameOf("The small-rock stream 'MiniRockStream' starts");
    const std::optional<uint64_t> stops = run().frameOf("The small-rock stream 'MiniRockStream' stops");
    ASSERT_TRUE(starts && stops);
    EXPECT_EQ(run().count("The small-rock stream 'MiniRockStream' starts"), 1)
        << "its second trigger starts it no twice";
    int drops = 0;
    for (const app::TraceLine& l : run().trace)
        if (l.text == "The small-rock stream 'MiniRockStream' drops a rock") {
            ++drops;
            EXPECT_GE(l.frame, *starts);
            EXPECT_LT(l.frame, *stops);
        }
    EXPECT_EQ(drops, 2);
    EXPECT_GE(record().mostSmallRocks, 1);
    EXPECT_EQ(record().smallRocksAtEnd, 0) << "every rock went back to the pool";
}

TEST(Map04Hazards, ThePistonComesDownButTheHeroPassesUnderItWhileItIsUp) {
    EXPECT_GE(run().count("The piston 'Piston' comes down"), 2);
    EXPECT_NEAR(record().pistonLowest, 9.5f, 0.05f) << "down to the road";
    // This needs the check after it: the untouched starting value of 100 would pass here but fails
    // there.
    EXPECT_GT(record().pistonWhenHeroUnder, 10.8f) << "its bottom over the hero's head";
    EXPECT_LT(record().pistonWhenHeroUnder, 100.0f) << "he did pass under it";
    EXPECT_GT(record().tentacleLongestTrail, 0.5f) << "the tentacle hangs and trails below the piston";
}

TEST(Map04Hazards, TheStopperHoldsTheGiantRockLetGoAtTheHero) {
    const std::optional<uint64_t> sword = run().frameOf("takes the sword");
    const std::optional<uint64_t> lever = run().frameOf("lever 'StopperLever' pulled on");
    const std::optional<uint64_t> launch =
        run().frameOf("The launcher 'UpperRockLauncher' lets the rock 'GiantRock(Clone)' roll");
    const std::optional<uint64_t> held = run().frameOf("The stopper 'RockStopper' holds the rock 'GiantRock(Clone)'");
    ASSERT_TRUE(sword && lever && launch && held);
    EXPECT_LT(*sword, *lever);
    EXPECT_LT(*lever, *launch);
    EXPECT_LT(*launch, *held);
    EXPECT_EQ(run().count("runs into the hero"), 0);
    EXPECT_TRUE(record().giantRockFrozenAtEnd);
    // The rock's centre may lie between -34.2 and -31.8, which is 0.7 beyond the stopper on either
    // side.
    EXPECT_NEAR(record().giantRockAtEnd.x, -33, 1.2f) << "held as it came into the stopper (x -33.5 to -32.5)";
}

} // namespace
