// The typewriter on a real text: the reveal on real time, its end event, stop, skip, pause, and the
// wait and call tags.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/text_view.hpp"
#include "game/text/effects/test_character_event.hpp"
#include "game/text/effects/typewriter.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

// The tests read progress from the text's visible limit and count end events in ends, which all
// writers of one test share.
class TypewriterTest : public gamekit::GameTest {
protected:
    // A text with a typewriter revealing `perSecond` characters a second; `onEnd` counted.
    game::Typewriter& writer(const std::string& text, float perSecond = 10) {
        engine::Object& o = make("Line");
        o.add<engine::TextView>().setText(text);
        auto& w = o.add<game::Typewriter>();
        // Each writer gets its own settings, so the rate is known and a change cannot reach
        // another writer.
        auto settings = std::make_shared<game::TypewriterSettings>();
        settings->charactersPerSecond = perSecond;
        w.animation = settings;
        w.onEnd.add([this] { ++ends; });
        // After this frame the text is laid out and hidden, with a visible limit of 0, but the
        // reveal waits for StartTypewriter.
        runFrames(1);
        return w;
    }
    // The number of characters revealed so far, or -1 when the text has no limit.
    int shown(game::Typewriter& w) { return w.textMesh->visibleLimit(); }
    int ends = 0;
};

TEST_F(TypewriterTest, RevealsOneCharacterPerStepAndEndsOnce) {
    auto& w = writer("hello");
    EXPECT_TRUE(w.isHidden);
    EXPECT_EQ(shown(w), 0);
    w.StartTypewriter();
    EXPECT_EQ(shown(w), 1); // the first character at once
    runSeconds(0.25);
    // At ten a second the characters come at 0, 0.1 and 0.2 seconds, so three are out at 0.25.
    EXPECT_EQ(shown(w), 3);
    EXPECT_TRUE(w.isStarted);
    EXPECT_EQ(ends, 0);
    runSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(w.isStarted);
    // A natural end keeps the list of revealed characters, whereas StopTypewriter empties it.
    EXPECT_EQ(w.charactersToAnimate.size(), 5u);
}

TEST_F(TypewriterTest, StopShowsEverythingAndRaisesNoEnd) {
    auto& w = writer("a longer line");
    w.Skip();
    w.StartTypewriter();
    runFrames(2);
    w.StopTypewriter();
    EXPECT_EQ(shown(w), -1);
    EXPECT_FALSE(w.isStarted);
    EXPECT_TRUE(w.charactersToAnimate.empty());
    EXPECT_TRUE(w.isSkipping); // left as it was
    // The 13 characters would need about 1.3 seconds, so a reveal still running in secret would
    // have raised its end by now.
    runSeconds(3);
    EXPECT_EQ(ends, 0);
}

TEST_F(TypewriterTest, AWaitTagHoldsTheRevealUnlessSkipping) {
    struct Case {
        bool skipping;
        // Here -1 means that the count is not checked; it is not an expected visible limit.
        int shownAfterOneSecond;
        int endsAfterOneSecond;
    };
    for (const Case c : {Case{false, 2, 0}, Case{true, -1, 1}}) {
        // The counter is shared by both passes. The first writer is still inside its five second
        // wait during the second pass, so it cannot add an end there.
        ends = 0;
        auto& w = writer("ab<wait=5>cd");
        if (c.skipping) w.Skip();
        w.StartTypewriter();
        runSeconds(1);
        if (c.shownAfterOneSecond >= 0) {
            EXPECT_EQ(shown(w), c.shownAfterOneSecond) << c.skipping;
        }
        EXPECT_EQ(ends, c.endsAfterOneSecond) << c.skipping;
        EXPECT_EQ(w.textMesh->charCount(), 4) << "the tag is not shown";
    }
}

TEST_F(TypewriterTest, WaitTagsCountInRealTimeAndAWrittenInCapitalsIsNotObeyed) {
    auto& w = writer("ab<wait=0.5>cd<Wait=9>ef", 100);
    EXPECT_EQ(w.textMesh->charCount(), 6);
    w.StartTypewriter();
    runSeconds(0.3);
    EXPECT_EQ(shown(w), 2);
    runSeconds(0.5);
    EXPECT_EQ(ends, 1);
}

// A modifier of 0 leaves no rate, so StartTypewriter reveals all and raises the end before any
// frame runs. The wait of five seconds would prevent that if it fired.
TEST_F(TypewriterTest, ATextWithoutRateShowsAtOnceAndATagAtTheStartNeverFires) {
    auto& w = writer("<wait=5>abc");
    w.charactersModifier = 0;
    w.StartTypewriter();
    EXPECT_EQ(shown(w), 3);
    EXPECT_EQ(ends, 1);
}

TEST_F(TypewriterTest, PauseHoldsTheRevealAndResumeGoesOn) {
    auto& w = writer("abcdef");
    w.StartTypewriter();
    w.Pause();
    // Long enough to reveal all six characters at ten a second if the pause did not hold.
    runSeconds(1);
    EXPECT_EQ(shown(w), 1);
    w.Resume();
    runSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(TypewriterTest, AnEmptyTextIsRevealedOnceItGetsCharacters) {
    auto& w = writer("");
    w.StartTypewriter();
    runSeconds(0.5);
    EXPECT_EQ(ends, 0);
    // The writer is not started again: the reveal begun on the empty text has to pick up the new
    // characters.
    w.textMesh->setText("xy");
    runSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(TypewriterTest, CallTagsReachOnlyTheListedMethods) {
    engine::Object& bg = make("Background");
    auto& image = bg.add<engine::ImageView>();
    // "SetText" is a method of the text itself: a text must not be able to call it.
    auto& w = writer("a<call=ChangeColor1>b<call=SetText>c");
    auto& target = w.object().add<game::TestCharacterEvent>();
    target.background = &image;
    // Three different colours, so the green of index 1 shows that ChangeColor1 ran and not a
    // neighbour.
    target.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    w.Skip(); // calls still fire while skipping
    w.StartTypewriter();
    runSeconds(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(image.colour, (engine::Color{0, 1, 0, 1}));
    // The source text keeps its tags, and a SetText call that got through would have replaced it.
    EXPECT_EQ(w.textMesh->text(), "a<call=ChangeColor1>b<call=SetText>c");
}

TEST_F(TypewriterTest, TheAppearAnimationMovesNewCharactersAndSettles) {
    auto& w = writer("ab");
    auto settings = std::make_shared<game::TypewriterSettings>();
    settings->movement.moveYEnabled = true;
    // The curve rises from -1 to 0 in one second, measured in box heights: a character starts one
    // height low and ends in place.
    settings->movement.moveY.curve = engine::Curve({{0, -1, 0, 0}, {1, 0, 0, 0}});
    w.animation = settings;
    w.StartTypewriter();
    // Drawn in its first appear frame at once: one box height below its place.
    const engine::TextChar& a = w.textMesh->charInfo(0);
    // The first character owns the first vertices, so index 0 is its bottom-left corner and index
    // 2 lies at the top.
    const auto& committed = w.textMesh->committed()[static_cast<size_t>(a.material)];
    const auto& plain = committed.plainPositions;
    const float height = plain[2].y - plain[0].y;
    EXPECT_NEAR(committed.positions[0].y, plain[0].y - height, 1e-4);
    runSeconds(2);
    // Fetched again after the run, as the earlier reference need not show the meshes committed
    // since.
    const auto& settled = w.textMesh->committed()[static_cast<size_t>(a.material)];
    EXPECT_NEAR(settled.positions[0].y, settled.plainPositions[0].y, 1e-4);
}

} // namespace
