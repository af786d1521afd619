// The Map02 archer segment, as `make demo` runs it: the shipped data, the segment's input script from Map02
// in easy mode. The hero goes over the exit door by its step and its high way instead of through it, takes
// the shield and a bow on the archer's ground and wakes the skeleton archer lying at its end. Risen, it sees
// him and shoots; his raised shield stops the arrow; his first arrow knocks the archer down, his second,
// while it lies, kills it, and it stays dead.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/play_session.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/trees/goblins_archer.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

const gamekit::Segment kSegment{
    .scene = "Map02", .input = "map02_archer.input", .frames = 1700, .name = "map02-archer"};

struct ArcherRecord {
    gamekit::SegmentRun run;
    float farthestX = 0;           // the hero's farthest point east in Map02
    float lowestOverTheDoor = 100; // his feet's lowest height while over the door's trigger and its end
    bool archerOnAfterDeath = false;
};

const ArcherRecord& record() {
    static const ArcherRecord r = [] {
        ArcherRecord rec;
        bool killed = false;
        rec.run = gamekit::playSegmentAndTidy(kSegment, [&](app::PlaySession& play, const gamekit::SegmentRun& sofar) {
            engine::World& w = play.world();
            if (w.activeScene().name != "Map02") return;
            if (engine::Ref<game::PlayerOneScript> hero = w.findFirst<game::PlayerOneScript>()) {
                const engine::Vec3 at = hero->object().position();
                rec.farthestX = std::max(rec.farthestX, at.x);
                // The door's trigger spans x 25.5 to 26.5 and its end 26.9 to 27.5; the hero is 0.6 wide.
                if (at.x > 25.2f && at.x < 27.8f) rec.lowestOverTheDoor = std::min(rec.lowestOverTheDoor, at.y - 0.4f);
            }
            killed = killed || sofar.frameStarting("'SkeletonArcher' killed").has_value();
            if (killed)
                if (engine::Object* o = w.findByName("SkeletonArcher"))
                    if (auto* archer = o->get<game::GoblinsArcher>())
                        rec.archerOnAfterDeath = rec.archerOnAfterDeath || archer->enabled();
        });
        return rec;
    }();
    return r;
}

TEST(Map02Archer, TheHeroCrossesOverTheExitDoorInsteadOfWalkingIn) {
    const ArcherRecord& r = record();
    ASSERT_TRUE(r.run.started);
    EXPECT_FALSE(r.run.frameOf("the hero walks in through the exit door"));
    EXPECT_FALSE(r.run.frameStarting("CompleteLevel loaded"));
    EXPECT_TRUE(r.run.frameStarting("boards 'ExitBridgeStep'"));
    EXPECT_TRUE(r.run.frameStarting("leaves 'ExitBridge' at (31.5"));
    EXPECT_GT(r.lowestOverTheDoor, 2.0f) << "above the door's trigger all the way over it";
    EXPECT_GT(r.farthestX, 44.0f) << "on to the archer's bones";
}

TEST(Map02Archer, TheRisenArcherSeesTheHeroShootsAndTheShieldStopsTheArrow) {
    const gamekit::SegmentRun& run = record().run;
    const std::vector<std::string> moments = {
        "takes the shield",
        "in hand: arrows",
        "Skeleton 'SkeletonArcher' rises",
        "Skeleton 'SkeletonArcher' is up",
        "'SkeletonArcher' sees the hero at ",
        "'SkeletonArcher' shoots an arrow from ",
        "raises the shield",
        "an arrow of 'SkeletonArcher' hits at ",
        "the shield blocks an arrow of 'SkeletonArcher'",
        "lowers the shield",
    };
    ASSERT_NO_FATAL_FAILURE(gamekit::expectInOrder(run, moments));
    const uint64_t shot = *run.frameStarting("'SkeletonArcher' shoots an arrow");
    const uint64_t hit = *run.frameStarting("an arrow of 'SkeletonArcher' hits");
    EXPECT_EQ(*run.frameOf("the shield blocks an arrow of 'SkeletonArcher'"), hit) << "the arrow struck the shield";
    EXPECT_LT(hit - shot, 60u) << "the arrow flew straight to him";
    EXPECT_EQ(run.count("is hurt"), 0) << "the blocked arrow did him no harm";
    EXPECT_EQ(run.find("hero", "health "), nullptr);
}

TEST(Map02Archer, TheFirstArrowKnocksItDownAndTheSecondKillsItWhereItLies) {
    const ArcherRecord& r = record();
    const gamekit::SegmentRun& run = r.run;
    const std::optional<uint64_t> block = run.frameOf("the shield blocks an arrow of 'SkeletonArcher'");
    ASSERT_TRUE(block);
    const std::optional<uint64_t> first = run.frameStarting("shoots an arrow (", *block);
    ASSERT_TRUE(first);
    const std::optional<uint64_t> collapses = run.frameOf("Skeleton 'SkeletonArcher' collapses", *first);
    ASSERT_TRUE(collapses);
    const std::optional<uint64_t> second = run.frameStarting("shoots an arrow (", *collapses);
    ASSERT_TRUE(second);
    const std::optional<uint64_t> killed = run.frameStarting("'SkeletonArcher' killed", *second);
    ASSERT_TRUE(killed);
    EXPECT_LT(*killed - *collapses, 300u) << "killed while it lay, before its 5 s were up";
    EXPECT_TRUE(run.frameOf("'SkeletonArcher' hit: health 1 -> 0"));
    EXPECT_TRUE(run.frameOf("score 0 -> 300")) << "the archer's award";
    EXPECT_EQ(run.count("Skeleton 'SkeletonArcher' collapses"), 1);
    // Dead, it neither rises again nor takes up its bow.
    EXPECT_FALSE(run.frameStarting("Skeleton 'SkeletonArcher' rises again", *killed));
    EXPECT_FALSE(r.archerOnAfterDeath);
    EXPECT_EQ(run.count("'SkeletonArcher' shoots an arrow"), 1);
}

TEST(Map02Archer, TheSegmentLogsNoErrorOrWarning) {
    for (const app::TraceLine& l : record().run.problems())
        ADD_FAILURE() << l.frame << " " << l.kind << ": " << l.text;
}

} // namespace
