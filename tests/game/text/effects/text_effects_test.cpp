// The effect manager on real texts: the shipped effect list, tag ranges after the display stripping, the
// effect clock with its tag parameters, and which characters an effect touches.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.hpp"
#include "engine/ui/text_view.hpp"
#include "game/text/effects/text_animator.hpp"
#include "game/text/effects/text_animator_manager.hpp"
#include "tests/game/kit/game_kit.hpp"

namespace {

using game::TextAnimatorManager;

class TextEffectsTest : public gamekit::GameTest {
protected:
    engine::TextView& animated(const std::string& text) {
        engine::Object& o = make("Label");
        auto& view = o.add<engine::TextView>();
        view.setText(text);
        o.add<game::TextAnimator>();
        runFrames(1);
        return view;
    }
    const game::TextAnimatorTags* entryOf(engine::TextView& text) {
        for (const auto& e : TextAnimatorManager::Instance().entries())
            if (e.objectId == text.object().id()) return &e;
        return nullptr;
    }
    // The y offset of a character's bottom-left vertex from its plain place.
    static float lift(engine::TextComponent& text, int index) {
        const engine::TextChar& c = text.charInfo(index);
        const engine::TextMesh& m = text.mesh(c.material);
        return m.positions[static_cast<size_t>(c.firstVertex)].y -
               m.plainPositions[static_cast<size_t>(c.firstVertex)].y;
    }
};

TEST_F(TextEffectsTest, TheShippedListIsLoadedAndItsTagsLeaveTheDisplay) {
    auto& m = TextAnimatorManager::Instance();
    ASSERT_TRUE(m.animations);
    for (const char* name : {"wave", "shake", "pulse", "fade"})
        EXPECT_NE(m.GetAnimation(name), nullptr) << name;
    EXPECT_EQ(m.GetAnimation("Wave"), nullptr);
    auto& text = animated("<b>x</b><wave s=2>yz</wave> <Shake>w</Shake>");
    EXPECT_EQ(text.layout().plainText(), "xyz w");
    const game::TextAnimatorTags* e = entryOf(text);
    ASSERT_NE(e, nullptr);
    // "b" and "Shake" select no effect and are dropped; the markup before "wave" is not a position.
    ASSERT_EQ(e->tags.size(), 1u);
    EXPECT_EQ(e->tags[0], (game::TagContent{"wave", "s=2", 1, 3}));
}

TEST_F(TextEffectsTest, TagParametersScaleTheClockAndTheDelayAndSpacesAreSkipped) {
    auto& text = animated("a b");
    game::AnimationSettings lin;
    lin.tag = "lin";
    lin.characterDelay = 0.2f;
    lin.movement.moveYEnabled = true;
    // A straight line from 0 to 1 over one second: the value is the clock.
    lin.movement.moveY.curve = engine::Curve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    auto& m = TextAnimatorManager::Instance();
    struct Case {
        const char* params;
        float timeline;
        float first, second; // clock of 'a' and of 'b' (the space is neither moved nor counted)
    };
    const std::vector<Case> cases = {
        {"", 0.1f, 0.1f, 0.3f},
        {"s=2 d=0.5", 0.1f, 0.2f, 0.3f},
        {"s=2 d=0.5", 0.6f, 0.2f, 0.3f}, // 1.2 and 1.3 wrap round the curve's one second
        {"d=0", 0.25f, 0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        text.relayout();
        m.timeline = c.timeline;
        m.Animate(lin, text, c.params, 0, 3);
        const engine::TextChar& a = text.charInfo(0);
        const float height = [&] {
            const engine::TextMesh& mesh = text.mesh(a.material);
            return mesh.plainPositions[2].y - mesh.plainPositions[0].y;
        }();
        EXPECT_NEAR(lift(text, 0), c.first * height, 1e-3) << c.params << " at " << c.timeline;
        EXPECT_NEAR(lift(text, 2), c.second * height, 1e-3) << c.params << " at " << c.timeline;
    }
    // An empty or reversed range does nothing.
    text.relayout();
    m.Animate(lin, text, "", 2, 1);
    EXPECT_EQ(lift(text, 0), 0);
    EXPECT_EQ(lift(text, 2), 0);
}

TEST_F(TextEffectsTest, TheFramePassAnimatesTaggedCharactersOnlyAndHandsThemOver) {
    auto& text = animated("ab<pulse>cd");
    auto& empty = animated("");
    runSeconds(0.3);
    const auto& committed = text.committed();
    ASSERT_FALSE(committed.empty());
    auto moved = [&](int index) {
        const engine::TextChar& c = text.charInfo(index);
        const engine::TextMesh& mesh = committed[static_cast<size_t>(c.material)];
        const size_t v = static_cast<size_t>(c.firstVertex);
        return mesh.positions[v + 2].x != mesh.plainPositions[v + 2].x;
    };
    EXPECT_FALSE(moved(0));
    EXPECT_FALSE(moved(1));
    EXPECT_TRUE(moved(2)) << "an unclosed tag runs to the end";
    EXPECT_TRUE(moved(3));
    EXPECT_EQ(empty.commitCount(), 0) << "a text without characters is not animated";
}

TEST_F(TextEffectsTest, EntriesOfDestroyedTextsAreDropped) {
    auto& text = animated("<wave>hi</wave>");
    auto& other = animated("<wave>yo</wave>");
    const size_t before = TextAnimatorManager::Instance().entries().size();
    world().destroy(&text.object());
    runFrames(2);
    EXPECT_EQ(TextAnimatorManager::Instance().entries().size(), before - 1);
    const int commits = other.commitCount();
    runFrames(1);
    EXPECT_EQ(other.commitCount(), commits + 1);
}

} // namespace
