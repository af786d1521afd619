// The Map02 conversation, as `make demo` runs its segment: the shipped data, the segment's input script
// from Map02 in easy mode, and taps on the panel's skip button: the first line is skipped while it is
// typed, the second types out by itself, the third is skipped too, and the last tap ends it.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/text/conversations/speak_detector.hpp"
#include "tests/game/kit/segment_kit.hpp"

namespace {

using G = game::GlobalVarsInGame;

const gamekit::Segment kSegment{.scene = "Map02", .input = "map02_talk.input", .frames = 900, .name = "map02-talk"};
const engine::Vec2 kScreenCentre{960, 540};

struct TalkRecord {
    std::vector<app::TraceLine> trace;
    std::optional<uint64_t> started;
    bool speakingAtEnd = true;
    bool hermitEnded = false;
    bool hermitActive = true;
};

TalkRecord play() {
    TalkRecord r;
    // Taps after the start, in frames: skip the first line while typing, show the second, let it finish,
    // show the third, skip it, end.
    const std::vector<uint64_t> taps = {10, 40, 240, 250, 280};
    engine::Ref<game::SpeakDetector> hermit;
    gamekit::SegmentRun run =
        gamekit::playSegment(kSegment, [&](app::PlaySession& session, const gamekit::SegmentRun& sofar) {
            if (!hermit)
                if (engine::Object* o = session.world().findByName("Hermit")) hermit = o->get<game::SpeakDetector>();
            if (!r.started) r.started = sofar.frameStarting("started dialogue with");
            if (r.started && std::count(taps.begin(), taps.end(), session.frameCount() - *r.started))
                session.app().module<engine::Ui>().click(kScreenCentre);
            // The session ends with the play: what the cases read of the world is taken as it goes.
            r.speakingAtEnd = G::isSpeaking;
            if (hermit) {
                r.hermitActive = hermit->object().ownActive();
                r.hermitEnded = hermit->conversationEnded;
            }
        });
    r.trace = std::move(run.trace);
    gamekit::removeSegmentSaves(kSegment);
    return r;
}

class Map02Conversation : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run_ = new TalkRecord(play()); }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
        G::resetToDefaults();
    }
    static const TalkRecord& run() { return *run_; }
    // The trace texts that start with `prefix`, in order.
    static std::vector<std::string> lines(const std::string& prefix) {
        std::vector<std::string> out;
        for (const app::TraceLine& l : run().trace)
            if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
        return out;
    }
    static std::optional<size_t> at(const std::string& prefix, size_t from = 0) {
        for (size_t i = from; i < run().trace.size(); ++i)
            if (run().trace[i].text.rfind(prefix, 0) == 0) return i;
        return std::nullopt;
    }
    static TalkRecord* run_;
};

TalkRecord* Map02Conversation::run_ = nullptr;

TEST_F(Map02Conversation, TheHeroWalksIntoTheHermitAndTheConversationStarts) {
    ASSERT_TRUE(run().started);
    EXPECT_GT(*run().started, 30u);
    EXPECT_EQ(lines("started dialogue with "), std::vector<std::string>{"started dialogue with DialogueText"});
}

TEST_F(Map02Conversation, TheLinesAreRevealedInOrderWithTheSkippedOnesCompletedFirst) {
    const std::vector<std::string> shown = lines("line shown: ");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].rfind("line shown: Conv_Map02_Hermit1: ", 0), 0u) << shown[0];
    EXPECT_EQ(shown[1].rfind("line shown: Conv_Map02_Hero1: ", 0), 0u) << shown[1];
    EXPECT_EQ(shown[2].rfind("line shown: Conv_Map02_Hermit2: ", 0), 0u) << shown[2];
    // The first and the last were stopped by a tap, the middle one finished typing by itself.
    auto first = at("stoped dialogue with ");
    ASSERT_TRUE(first);
    auto firstShown = at("line shown: Conv_Map02_Hermit1");
    EXPECT_LT(*first, *firstShown);
    auto next = at("nextline dialogue with ");
    ASSERT_TRUE(next);
    EXPECT_LT(*firstShown, *next);
    auto second = at("stoped dialogue with ", *first + 1);
    ASSERT_TRUE(second);
    EXPECT_GT(*second, *at("line shown: Conv_Map02_Hero1"));
    EXPECT_EQ(lines("stoped dialogue with ").size(), 2u);
    EXPECT_EQ(lines("nextline dialogue with ").size(), 2u);
}

TEST_F(Map02Conversation, TheLastTapEndsItAndTheHermitCannotBeTalkedToAgain) {
    EXPECT_EQ(lines("ended dialogue with ").size(), 1u);
    EXPECT_FALSE(run().speakingAtEnd);
    EXPECT_TRUE(run().hermitEnded);
    EXPECT_FALSE(run().hermitActive);
    ASSERT_TRUE(run().started);
    for (const app::TraceLine& l : run().trace)
        if (l.frame >= *run().started) {
            EXPECT_NE(l.kind, "error") << l.text;
        }
}

} // namespace
