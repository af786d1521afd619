// Deeply nested scene text is refused with a load error instead of exhausting the stack.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/errors.hpp"
#include "engine/data/scene_blueprint.hpp"
#include "tests/engine/data_test_kit.hpp"

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Objects nested `levels` deep through "children".
std::string nestedObjects(int levels) {
    // Each level wraps one more object around the innermost "z", so 60 levels make 61 objects. In
    // JSON terms each adds two levels, the object and its "children" array.
    return repeat(R"({"name": "a", "children": [)", levels) + R"({"name": "z"})" + repeat("]}", levels);
}

// A field value of arrays nested `levels` deep.
std::string nestedValue(int levels) {
    // Opening and closing brackets balance, so the text is valid JSON and can be refused for its
    // depth but not for its syntax.
    return R"([{"name": "a", "components": [{"type": "DataTestEverything", "fields": {"count": )" +
           repeat("[", levels) + repeat("]", levels) + "}}]}]";
}

TEST(DataNesting, DeepDocumentsAreRefusedAndReasonableOnesLoad) {
    datatest::registerDataTestTypes();
    struct Case {
        const char* what;
        std::string text;
        engine::SceneBlueprint::Kind kind;
        bool loads;
    };
    // The kind fits the shape of the text: nestedObjects() yields a single root object, loaded as
    // a template, and nestedValue() an array of objects, loaded as a scene.
    const std::vector<Case> cases = {
        {"objects 60 deep", nestedObjects(60), engine::SceneBlueprint::Kind::Template, true},
        {"objects 20000 deep", nestedObjects(20000), engine::SceneBlueprint::Kind::Template, false},
        {"field value 100000 deep", nestedValue(100000), engine::SceneBlueprint::Kind::Scene, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            auto bp = engine::SceneBlueprint::compileText(c.text, c.kind, "deep.json", datatest::fixtureRoot());
            EXPECT_TRUE(c.loads);
            // 61 is the count for the one row that loads, 60 wrappers and the innermost object.
            // Another row that loads would need its own count.
            EXPECT_EQ(bp.objectCount(), 61u);
        } catch (const engine::LoadError& e) {
            EXPECT_FALSE(c.loads) << e.what();
            // The message must open with the name passed to compileText(), so that a load error
            // points to the file concerned.
            EXPECT_NE(std::string(e.what()).find("deep.json: nested deeper than"), std::string::npos) << e.what();
        }
    }
}

// A template file is read whole before it is checked; checking it must not recurse through it either.
TEST(DataNesting, DeepTemplateFilesAreRefused) {
    datatest::registerDataTestTypes();
    // Kept outside the try block: fromText() has to accept the text, and the refusal is expected
    // from blueprint(). An exception thrown here would fail the test.
    auto tpl = engine::Template::fromText(nestedObjects(20000), "templates/Deep.json");
    try {
        (void)tpl->blueprint(datatest::fixtureRoot());
        ADD_FAILURE() << "a template 20000 levels deep was accepted";
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("templates/Deep.json: nested deeper than"), std::string::npos) << e.what();
    }
    // The counterpart to the refusal: 60 levels through the same two calls must load, giving 60 +
    // 1 objects, so the limit does not reject moderate nesting.
    EXPECT_EQ(engine::Template::fromText(nestedObjects(60), "templates/Fine.json")
                  ->blueprint(datatest::fixtureRoot())
                  .objectCount(),
              61u);
}

} // namespace
