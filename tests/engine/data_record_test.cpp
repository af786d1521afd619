// Records: plain structs written in scene data as objects of named members.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/data/record_field.hpp"
#include "engine/data/scene_blueprint.hpp"
#include "tests/engine/data_test_kit.hpp"

namespace recordtest {

// The record under test. The initial values matter: they are what a member left out of the data
// keeps, and the defaulted == lets the tests compare a whole Line at once.
struct Line {
    std::string text;
    int speaker = 0;
    float volume = 1;
    engine::Ref<engine::Object> at;
    bool operator==(const Line&) const = default;
};

} // namespace recordtest

namespace engine {
// Describes Line to the loader, which makes it usable both as a single field and as the element of
// a list, as Script does. The description is built once, on the first call, and volume passes
// through a clamp to 0..1, so a 3 in the data is stored as 1.
template <> struct FieldTraits<recordtest::Line> {
    static const FieldType& type() {
        static const FieldType& t =
            RecordFields<recordtest::Line>("Line")
                .member("text", &recordtest::Line::text)
                .member("speaker", &recordtest::Line::speaker)
                .member("volume", &recordtest::Line::volume, [](float v) { return std::clamp(v, 0.0f, 1.0f); })
                .member("at", &recordtest::Line::at)
                .type();
        return t;
    }
};
} // namespace engine

namespace recordtest {
namespace {

struct Script : engine::Component {
    Line first;
    std::vector<Line> lines;
    static void describe(engine::TypeBuilder<Script>& t) {
        t.field("first", &Script::first).field("lines", &Script::lines);
    }
};

class Records : public ::testing::Test {
protected:
    void SetUp() override { engine::registerComponent<Script>("RecordTestScript"); }
    // Wraps fields in a scene with a Speaker, as a reference target, and an object S carrying the
    // Script, then returns that Script. Bad fields end in a LoadError instead. The built roots are
    // committed to the world before S is looked up.
    Script& load(const std::string& fields) {
        auto bp = engine::SceneBlueprint::compileText(
            R"([{"name":"Speaker"},{"name":"S","components":[{"type":"RecordTestScript","fields":)" + fields + "}]}]",
            engine::SceneBlueprint::Kind::Scene, "scenes/Records.json", datatest::fixtureRoot());
        for (engine::Object* root : bp.build(app.world()))
            app.world().commitStaged(*root);
        return *app.world().findByName("S")->get<Script>();
    }
    engine::Application app{datatest::fixtureSettings()};
};

TEST_F(Records, MembersAreReadByNameMissingOnesKeepDefaultsAndAdjustmentsApply) {
    Script& s = load(R"({"first": {"text": "hello", "speaker": 2, "volume": 3, "at": {"ref": "Speaker"}},
                         "lines": [{"text": "a"}, {"speaker": 1, "volume": 0.25}]})");
    EXPECT_EQ(s.first.text, "hello");
    EXPECT_EQ(s.first.speaker, 2);
    EXPECT_EQ(s.first.volume, 1); // clamped
    EXPECT_EQ(s.first.at.get(), app.world().findByName("Speaker"));
    ASSERT_EQ(s.lines.size(), 2u);
    // The first element gives only text and the second leaves it out; the rest comes from Line's
    // initial values.
    EXPECT_EQ(s.lines[0], (Line{"a", 0, 1, {}}));
    EXPECT_EQ(s.lines[1], (Line{"", 1, 0.25f, {}}));
}

TEST_F(Records, BadMembersFailTheLoadNamingTheMember) {
    struct Case {
        const char* what;
        const char* fields;
        const char* mentions;
    };
    // The message gives the path down to the member, with list elements counted from 0:
    // lines[1].volume is in the second element, after an empty one that is valid.
    for (const Case& c : {Case{"not an object", R"({"first": 3})", "field 'first'"},
                          Case{"unknown member", R"({"first": {"txt": "x"}})", "unknown field 'txt' of Line"},
                          Case{"wrong type", R"({"first": {"speaker": "two"}})", "field 'first.speaker'"},
                          Case{"in a list", R"({"lines": [{}, {"volume": true}]})", "field 'lines[1].volume'"},
                          Case{"dangling reference", R"({"first": {"at": {"ref": "Nobody"}}})", "Nobody"}}) {
        SCOPED_TRACE(c.what);
        try {
            load(c.fields);
            ADD_FAILURE() << "loaded";
        } catch (const engine::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace recordtest
