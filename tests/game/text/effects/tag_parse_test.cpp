// The tag parse into visible positions, the display stripping and the tag parameter readers: plain
// functions of text, checked against tables.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "engine/ui/text_layout.hpp"
#include "game/text/effects/ta_extensions.hpp"
#include "game/text/effects/text_animator_manager.hpp"
#include "game/text/effects/typewriter.hpp"

namespace {

using game::TA_Extensions;
using game::TagContent;

// What the text would show: the display stripping of the effect names, then the layout's markup rules.
std::u32string visibleOf(const std::string& raw, const std::vector<std::string>& effects) {
    std::vector<std::string> names = {"wait", "call"};
    names.insert(names.end(), effects.begin(), effects.end());
    engine::TextLayout layout;
    layout.build(TA_Extensions::StripTags(raw, names), {}, -1);
    std::u32string out;
    for (const engine::TextChar& c : layout.characters())
        out.push_back(c.code);
    return out;
}

TEST(TagParse, RangesCountVisibleCharactersOnly) {
    struct Case {
        const char* name;
        std::string raw;
        std::vector<TagContent> expected;
    };
    const std::vector<Case> cases = {
        {"one tag", "ab<wave>cd</wave>ef", {{"wave", "", 2, 4}}},
        {"parameters kept", "<wave s=2 d=0.5>hi</wave>", {{"wave", "s=2 d=0.5", 0, 2}}},
        {"nested same name: the inner closes first",
         "<wave>a<wave>b</wave>c</wave>",
         {{"wave", "", 1, 2}, {"wave", "", 0, 3}}},
        {"crossed names close by name", "<wave>a<shake>b</wave>c</shake>", {{"wave", "", 0, 2}, {"shake", "", 1, 3}}},
        {"unclosed runs to the end", "ab<wave>cdef", {{"wave", "", 2, 6}}},
        {"unclosed ones close latest first", "<wave>a<shake>b", {{"shake", "", 1, 2}, {"wave", "", 0, 2}}},
        {"closing without opening is ignored", "ab</wave>cd", {}},
        {"markup is not a position", "<b>ab</b><wave>cd</wave>", {{"b", "", 0, 2}, {"wave", "", 2, 4}}},
        {"colour markup before a tag",
         "<color=red>x</color>y<wave>z</wave>",
         {{"color", "=red", 0, 1}, {"wave", "", 2, 3}}},
        {"an unknown tag stays text and counts", "<foo>a<wave>b</wave>", {{"wave", "", 6, 7}, {"foo", "", 5, 7}}},
        {"no name is plain text", "< >a<wave>b</wave>", {{"wave", "", 4, 5}}},
        {"no closing bracket is plain text", "<wave a", {}},
        {"multi-byte characters count once", "\xC3\xA9\xC3\xA9<wave>\xE4\xBD\xA0</wave>", {{"wave", "", 2, 3}}},
        {"tag at the very start", "<wave>ab</wave>", {{"wave", "", 0, 2}}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        const std::u32string visible = visibleOf(c.raw, {"wave", "shake"});
        EXPECT_EQ(TA_Extensions::ParseTags(c.raw, visible, false), c.expected) << c.name;
    }
}

TEST(TagParse, TheTypewriterKeepsOnlyItsOwnTagsInExactCase) {
    const std::string raw = "ab<wait=1>cd<Wait=2>e<call=ChangeColor0>f<wave>g</wave>";
    const std::u32string visible = visibleOf(raw, {"wave"});
    EXPECT_EQ(visible, U"abcdefg");
    const std::vector<TagContent> expected = {{"call", "=ChangeColor0", 5, 7}, {"wait", "=1", 2, 7}};
    EXPECT_EQ(TA_Extensions::ParseTags(raw, visible, true), expected);
}

TEST(TagParse, VisiblePositionTakesOffOnlyRunsTheTextDoesNotShow) {
    struct Case {
        std::u32string raw, visible;
        int rawPos, expected;
    };
    const std::vector<Case> cases = {
        {U"<b>ab</b>", U"ab", 3, 0},
        {U"<b>ab</b>", U"ab", 9, 2},
        {U"<foo>ab", U"<foo>ab", 5, 5}, // shown as text: still a position
        {U"ab<b", U"ab<b", 4, 4},       // a run still open is not taken off
        {U"<b>ab", U"ab", 2, 2},        // neither is one that closes later
        {U"x", U"x", 5, 5},             // past the end: nothing to take off
    };
    for (const Case& c : cases)
        EXPECT_EQ(TA_Extensions::CalculatePositionWithoutTags(c.raw, c.visible, c.rawPos), c.expected) << c.rawPos;
}

TEST(TagStrip, RemovesTheNamedTagsIgnoringCaseAndKeepsEverythingElse) {
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {"a<wave>b</wave>c", "abc"},
        {"a<WAVE s=2>b</Wave>c", "abc"},
        {"a< wave>b", "ab"},
        {"a<wait=0.5>b<call=ChangeColor1>c", "abc"},
        {"<b>bold</b>", "<b>bold</b>"},
        {"a<wave", "a<wave"},           // no closing bracket: left as it is
        {"a</ wave>b", "a</ wave>b"},   // not a closing tag of the name
        {"x<waves>y", "xy"},            // the name is a prefix match, as the display filter always was
        {"<sha<wave>ke>z", "<shake>z"}, // what is left is not searched again: no character is swallowed
    };
    for (const Case& c : cases)
        EXPECT_EQ(TA_Extensions::StripTags(c.in, {"wait", "call", "wave", "shake"}), c.out) << c.in;
    EXPECT_EQ(TA_Extensions::StripTags("<wa<wait>ve x>y", {"wait", "call", "wave"}), "<wave x>y");
}

TEST(TagParameters, SpeedDelayWaitAndCallReadTheFirstWellFormedNumberOrWord) {
    struct Case {
        const char* params;
        float speed, delay;
    };
    const std::vector<Case> cases = {
        {"", 1, 1},        {"s=2 d=0.5", 2, 0.5f}, {"d = .25 s = -3", -3, 0.25f},
        {"s=x s=4", 4, 1}, {"s=1. d=7", 1, 7},     {"speeds=3", 3, 1},
        {"s=--2", 1, 1},   {"d=", 1, 1},
    };
    for (const Case& c : cases) {
        float s = 0, d = 0;
        game::TextAnimatorManager::GetParametersFromString(c.params, s, d);
        EXPECT_FLOAT_EQ(s, c.speed) << c.params;
        EXPECT_FLOAT_EQ(d, c.delay) << c.params;
    }
    EXPECT_FLOAT_EQ(game::Typewriter::GetWaitTimeFromString("=0.5"), 0.5f);
    EXPECT_FLOAT_EQ(game::Typewriter::GetWaitTimeFromString(" = 2"), 2);
    EXPECT_FLOAT_EQ(game::Typewriter::GetWaitTimeFromString("=soon"), 1);
    EXPECT_FLOAT_EQ(game::Typewriter::GetWaitTimeFromString(""), 1);
    EXPECT_EQ(game::Typewriter::GetActionNameFromString("=ChangeColor2"), "ChangeColor2");
    EXPECT_EQ(game::Typewriter::GetActionNameFromString("= Go now"), "Go");
    EXPECT_EQ(game::Typewriter::GetActionNameFromString("="), "");
    EXPECT_EQ(game::Typewriter::GetActionNameFromString(""), "");
}

TEST(TagParse, JumbledTagTextNeverLosesACharacterOrLeavesTheText) {
    // Texts built from the pieces of tags, in any order: every range lies inside the text, and the
    // characters outside tags are all still shown.
    const std::vector<std::string> pieces = {"<", ">",   "/",    "wave", "wait",     "Wave",
                                             " ", "s=2", "=0.5", "x",    "\xC3\xA9", "<b>"};
    engine::Random random(51);
    for (int round = 0; round < 300; ++round) {
        std::string raw;
        const int n = random.integer(0, 24);
        for (int i = 0; i < n; ++i)
            raw += pieces[static_cast<size_t>(random.integer(0, static_cast<int>(pieces.size())))];
        const std::u32string visible = visibleOf(raw, {"wave"});
        const int rawLength = static_cast<int>(engine::decodeUtf8(raw).size());
        for (bool typewriterOnly : {false, true})
            for (const TagContent& t : TA_Extensions::ParseTags(raw, visible, typewriterOnly)) {
                EXPECT_GE(t.startPos, 0) << raw;
                EXPECT_LE(t.startPos, rawLength) << raw;
                EXPECT_LE(t.endPos, rawLength) << raw;
            }
        // An 'x' outside every "<...>" run of the text is always shown.
        size_t shownXs = 0;
        for (char32_t c : visible)
            shownXs += c == U'x';
        size_t freeXs = 0;
        bool inRun = false;
        for (char c : raw) {
            if (c == '<') inRun = true;
            if (c == '>') inRun = false;
            freeXs += c == 'x' && !inRun;
        }
        EXPECT_GE(shownXs, freeXs) << raw;
    }
}

} // namespace
