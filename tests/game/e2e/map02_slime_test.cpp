// The Map02 slime segment, as `make demo` runs it: the shipped data, the segment's input script from Map02
// in easy mode. The hero plays the hermit's conversation through and goes on west over the curb onto the
// slime's ground. The slime sees him behind it and hunts him, touches him (he is hurt), turns away blind to
// him for 2 s, then hunts him again; two stomps on its back kill it, and it is gone half a second later.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/standalone/slime.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

const gamekit::Segment kSegment{.scene = "Map02", .input = "map02_slime.input", .frames = 900, .name = "map02-slime"};

struct SlimeRecord {
    gamekit::SegmentRun run;
    std::optional<uint64_t> gone; // the first frame without the slime
    float fastest = 0;            // its fastest crawl while it hunted, units a second
};

const SlimeRecord& record() {
    static const SlimeRecord r = [] {
        SlimeRecord rec;
        rec.run = gamekit::playSegmentAndTidy(kSegment, [&rec](app::PlaySession& play, const gamekit::SegmentRun&) {
            engine::World& w = play.world();
            engine::Object* o = w.findByName("Slime");
            game::Slime* slime = o ? o->get<game::Slime>() : nullptr;
            if (!slime) {
                if (!rec.gone) rec.gone = play.frameCount();
                return;
            }
            if (!slime->dead && slime->moveSpeed == slime->runSpeed) {
                rec.fastest = std::max(rec.fastest, slime->moveSpeed);
            }
        });
        return rec;
    }();
    return r;
}

TEST(Map02Slime, TheConversationIsPlayedThroughBeforeTheHeroGoesOnWest) {
    const gamekit::SegmentRun& run = record().run;
    ASSERT_TRUE(run.started);
    const std::optional<uint64_t> started = run.frameStarting("started dialogue with");
    const std::optional<uint64_t> ended = run.frameStarting("ended dialogue with");
    const std::optional<uint64_t> sees = run.frameStarting("'Slime' sees the hero and hunts him");
    ASSERT_TRUE(started && ended && sees);
    EXPECT_LT(*started, *ended);
    EXPECT_LT(*ended, *sees);
    EXPECT_EQ(run.count("line shown: "), 3) << "every line of the hermit's conversation";
}

TEST(Map02Slime, ItHuntsTheHeroTouchesHimAndTurnsAwayBlindForTwoSeconds) {
    const gamekit::SegmentRun& run = record().run;
    const std::vector<std::string> moments = {
        "'Slime' sees the hero and hunts him from ",
        "is hurt at ",
        "'Slime' touches the hero and turns away, blind to him",
        "'Slime' loses the hero and crawls on",
        "'Slime' can see the hero again",
        "'Slime' sees the hero and hunts him from ",
    };
    ASSERT_NO_FATAL_FAILURE(gamekit::expectInOrder(run, moments));
    const uint64_t touched = *run.frameOf("'Slime' touches the hero and turns away, blind to him");
    EXPECT_EQ(*run.frameStarting("is hurt at "), touched) << "its touch hurt him";
    EXPECT_TRUE(run.frameOf("health 3 -> 2"));
    // Blind for 2 s from its last touch.
    uint64_t lastTouch = touched;
    if (auto again = run.frameOf("'Slime' touches the hero again and turns away", touched)) lastTouch = *again;
    const uint64_t sees = *run.frameOf("'Slime' can see the hero again", touched);
    EXPECT_NEAR(static_cast<double>(sees - lastTouch), 120, 2);
    EXPECT_FLOAT_EQ(record().fastest, 3) << "it hunts at its run speed";
}

TEST(Map02Slime, TwoStompsKillItAndItIsGoneHalfASecondLater) {
    const SlimeRecord& r = record();
    const gamekit::SegmentRun& run = r.run;
    const std::optional<uint64_t> blindEnds = run.frameOf("'Slime' can see the hero again");
    ASSERT_TRUE(blindEnds);
    const std::optional<uint64_t> first = run.frameOf("'Slime' hit: health 2 -> 1", *blindEnds);
    ASSERT_TRUE(first);
    const std::optional<uint64_t> second = run.frameOf("'Slime' hit: health 1 -> 0", *first);
    ASSERT_TRUE(second);
    EXPECT_EQ(run.frameOf("'Slime' stomped: multiplier x 2"), second) << "the second stomp doubles its award";
    EXPECT_EQ(run.frameStarting("'Slime' killed"), second);
    EXPECT_TRUE(run.frameOf("score 0 -> 200")) << "100 points times the multiplier";
    EXPECT_EQ(run.count("is hurt"), 1) << "the stomps did not hurt him";
    EXPECT_EQ(run.count("dies"), 0);
    // Dead, it neither hunts nor turns any more.
    for (const app::TraceLine& l : run.trace)
        if (l.frame > *second && l.text.rfind("'Slime' ", 0) == 0) ADD_FAILURE() << l.frame << " " << l.text;
    ASSERT_TRUE(r.gone);
    EXPECT_NEAR(static_cast<double>(*r.gone - *second), 30, 2);
}

TEST(Map02Slime, TheSegmentLogsNoErrorOrWarning) {
    for (const app::TraceLine& l : record().run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
}

} // namespace
