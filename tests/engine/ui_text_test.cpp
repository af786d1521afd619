// Rich text: markup removal, per-character information, quads, visible limit, layout notifications.
#include <gtest/gtest.h>

#include "engine/ui/text_view.hpp"
#include "engine/ui/world_text.hpp"
#include "ui_kit.hpp"

using namespace engine;

namespace {

// Checks how a TextView turns raw text into characters and quads: markup is taken out, the rest is
// laid out, and a drawn character gets four vertices in the mesh of its material. The firstVertex
// in a character's info leads to its corners in positions() and colours(). Tests read these right
// after a setter without running a frame, whereas the laidOut event for a changed text waits for
// the late phase of the next frame.
struct UiText : ::testing::Test {
    Application app;
    World& w = app.world();
    TextView& text = w.createObject("Label").add<TextView>();
};

TEST_F(UiText, TagsAreRemovedLineBreaksCountAndQuadsGoCornerByCorner) {
    text.setSize(10);
    text.setText("a <b>b</b>\nc");
    // The space and the line break count as characters but are not drawn, so five characters give
    // three quads, or 12 vertices.
    ASSERT_EQ(text.charCount(), 5);
    const std::vector<bool> visible = {true, false, true, false, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(text.charInfo(i).visible, visible[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(text.charInfo(2).code, U'b');
    EXPECT_TRUE(text.charInfo(2).style & StyleBold);
    ASSERT_EQ(text.materialCount(), 1);
    const std::vector<Vec3>& p = text.positions(0);
    ASSERT_EQ(p.size(), 12u);
    // "b": third character, pen at x = 2 × 6 on the first line (baseline −8).
    const int v = text.charInfo(2).firstVertex;
    EXPECT_EQ(v, 4);
    EXPECT_EQ(p[static_cast<size_t>(v) + 0], (Vec3{12, -10, 0})); // bottom left
    EXPECT_EQ(p[static_cast<size_t>(v) + 1], (Vec3{12, 0, 0}));   // top left
    EXPECT_EQ(p[static_cast<size_t>(v) + 2], (Vec3{18, 0, 0}));   // top right
    EXPECT_EQ(p[static_cast<size_t>(v) + 3], (Vec3{18, -10, 0})); // bottom right
    // "c" starts the second line: baseline −8 − 12.
    const int vc = text.charInfo(4).firstVertex;
    EXPECT_EQ(p[static_cast<size_t>(vc)], (Vec3{0, -22, 0}));
    // -1 means that there is no quad, so check it before using it as an index.
    EXPECT_EQ(text.charInfo(1).firstVertex, -1);
}

TEST_F(UiText, OnlyTheEnginesOwnMarkupIsRemoved) {
    struct Case {
        const char* raw;
        const char* shown;
    };
    // Unknown tags, a bracket followed by a space and an unclosed tag stay as text. A known closer
    // is removed even without its opener, and upper case names match too.
    const std::vector<Case> cases = {
        {"<i>x</i><u>y</u><s>z</s>", "xyz"},
        {"<color=#FF0000>r</color><size=20>s</size><alpha=#80>t</alpha>", "rst"},
        {"<color=\"red\">q</color>", "q"},
        {"<wave>hi</wave>", "<wave>hi</wave>"},
        {"<wait=0.5>go", "<wait=0.5>go"},
        {"a < b > c", "a < b > c"},
        {"<b", "<b"},
        {"</b>closer alone", "closer alone"},
        {"<B>upper</B>", "upper"},
    };
    for (const Case& c : cases) {
        text.setText(c.raw);
        EXPECT_EQ(text.layout().plainText(), c.shown) << c.raw;
    }
}

TEST_F(UiText, MarkupStylesColourAndSize) {
    text.setSize(10);
    text.setColour(Color(0, 0, 1, 1));
    text.setText("a<color=#FF000080>b</color><alpha=#00>c</alpha><size=20>d</size>e");
    ASSERT_EQ(text.charCount(), 5);
    EXPECT_EQ(text.charInfo(0).colour, (Rgba8{0, 0, 255, 255}));
    // Hex 80 is 128, the alpha. The alpha tag in the next check changes the alpha alone and leaves
    // the base blue.
    EXPECT_EQ(text.charInfo(1).colour, (Rgba8{255, 0, 0, 128}));
    EXPECT_EQ(text.charInfo(2).colour, (Rgba8{0, 0, 255, 0}));
    EXPECT_EQ(text.charInfo(3).size, 20);
    EXPECT_EQ(text.colours(0)[static_cast<size_t>(text.charInfo(1).firstVertex)], (Rgba8{255, 0, 0, 128}));
    // "e" after a 20-size "d": 3 × 6 + 12.
    EXPECT_FLOAT_EQ(text.charInfo(4).origin.x, 30);
}

TEST_F(UiText, VisibleLimitCollapsesQuadsInPlaceAndKeepsIndices) {
    text.setSize(10);
    text.setText("abc");
    text.setVisibleLimit(1);
    EXPECT_TRUE(text.charInfo(0).visible);
    EXPECT_FALSE(text.charInfo(1).visible);
    // A hidden character keeps its four vertices, so the index of c is 8 whether b shows or not.
    EXPECT_EQ(text.charInfo(2).firstVertex, 8);
    const auto& p = text.positions(0);
    ASSERT_EQ(p.size(), 12u);
    // b's box spans x from 6 to 12 and y from -10 to 0. All four corners move to its centre, which
    // leaves a quad with no area.
    for (size_t k = 4; k < 8; ++k)
        EXPECT_EQ(p[k], (Vec3{9, -5, 0})) << k; // the centre of b's box
    EXPECT_EQ(p[0], (Vec3{0, -10, 0}));
    text.setVisibleLimit(-1);
    EXPECT_TRUE(text.charInfo(2).visible);
    EXPECT_EQ(text.positions(0)[4], (Vec3{6, -10, 0}));
}

TEST_F(UiText, PreprocessorRunsBeforeLayoutAndTheRawTextKeepsItsTags) {
    text.setPreprocessor([](const std::string& s) { return replaceAll(s, "<shake>", ""); });
    text.setText("<shake>ok");
    EXPECT_EQ(text.charCount(), 2);
    EXPECT_EQ(text.text(), "<shake>ok");
}

TEST_F(UiText, CjkCharactersUseTheFallbackMaterial) {
    text.setFont("Main");
    text.setFallbackFont("CJK");
    text.setText("a\u4F60b");
    ASSERT_EQ(text.materialCount(), 2);
    EXPECT_EQ(text.mesh(0).material, "Main");
    EXPECT_EQ(text.mesh(1).material, "CJK");
    EXPECT_EQ(text.charInfo(1).material, 1);
    // Vertices are numbered within each material's mesh, so this starts again at 0 while the b
    // after it gets 4 in the main mesh. An index is of use only together with the material.
    EXPECT_EQ(text.charInfo(1).firstVertex, 0);
    EXPECT_EQ(text.charInfo(2).firstVertex, 4);
    EXPECT_EQ(text.charCount(), 3);
}

TEST_F(UiText, ChangedTextsAreLaidOutInTheLatePhaseOnceWithTheRawText) {
    std::vector<std::string> notes;
    text.laidOut().add([&](const std::string& raw) { notes.push_back(raw); });
    app.frame(); // the first layout after waking
    notes.clear();
    text.setText("<b>x</b>");
    // Two changes before a frame give one notification, with the last text.
    text.setText("<b>y</b>");
    EXPECT_TRUE(notes.empty());
    app.frame();
    EXPECT_EQ(notes, std::vector<std::string>{"<b>y</b>"});
    app.frame();
    EXPECT_EQ(notes.size(), 1u);
    // Lays out and notifies at once, without a frame and although the text has not changed.
    text.relayout();
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(UiText, RelayoutResetsEditedVerticesAndCommitHandsThemOver) {
    text.setText("ab");
    // Edits go to the working vertices. commit() hands them over, and relayout() puts the plain
    // positions and colours back.
    text.positions(0)[0] = {100, 100, 0};
    text.colours(0)[0] = {1, 2, 3, 4};
    text.commit();
    EXPECT_EQ(text.commitCount(), 1);
    EXPECT_EQ(text.committed()[0].positions[0], (Vec3{100, 100, 0}));
    text.relayout();
    EXPECT_EQ(text.positions(0)[0], text.mesh(0).plainPositions[0]);
    EXPECT_EQ(text.colours(0)[0], (Rgba8{255, 255, 255, 255}));
}

TEST_F(UiText, InterfaceAndWorldTextsAreDistinctKinds) {
    auto& wt = w.createObject("Floating").add<WorldText>();
    wt.setText("+100");
    EXPECT_EQ(w.findAll<TextView>().size(), 1u);
    EXPECT_EQ(w.findAll<WorldText>().size(), 1u);
    EXPECT_EQ(w.findFirst<TextView>().get(), &text);
    auto shared = wt.sharedMaterial();
    // The first call makes a material of the text's own and later calls return that same one. The
    // mesh then names it instead of the shared one.
    auto own = wt.material();
    EXPECT_NE(shared.get(), own.get());
    EXPECT_EQ(wt.material().get(), own.get());
    EXPECT_EQ(wt.mesh(0).material, own->name());
}

TEST_F(UiText, MalformedUtf8BecomesReplacementCharacters) {
    // The literal is split because a hex escape takes in all hex digits that follow: "\xFFb" would
    // be read as one escape.
    text.setText(std::string("a\xFF"
                             "b\xE4\xBD",
                             5)); // a stray byte, then a cut-off sequence
    // Each bad byte becomes a character of its own: a, the stray byte, b, and two for the cut-off
    // sequence.
    EXPECT_EQ(text.charCount(), 5);
    EXPECT_EQ(text.charInfo(1).code, char32_t{0xFFFD});
}

} // namespace
