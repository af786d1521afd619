// The flat document scene files are read into: it must hold what nlohmann::json would hold for the same
// text (the readers walk it in place of one), refuse what it refuses with the same message, and measure
// nesting on the values it keeps.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/data/json_tree.hpp"
#include "engine/data/scene_blueprint.hpp"
#include "tests/engine/data_test_kit.hpp"

namespace {

using engine::JsonTree;

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// The keys of an object in the order a reader walks them.
std::vector<std::string> keysOf(JsonTree::Value v) {
    std::vector<std::string> keys;
    for (JsonTree::Value m : v)
        keys.emplace_back(m.key());
    return keys;
}
// nlohmann::json keeps its members in a sorted map, so this order is the reference that the tree's
// own walk is held to.
std::vector<std::string> keysOf(const nlohmann::json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// Many members, each key twice, in no order: objects this wide are sorted another way than small ones.
std::string wideObject() {
    std::string s = "{";
    // 7 and 30 share no factor, so the first 30 steps reach every key from k0 to k29 once in
    // scattered order, and the next 30 repeat them. The key k0 appears with 0 and later with 30,
    // and 30 must survive.
    for (int i = 0; i < 60; ++i)
        s += (i ? ", \"k" : "\"k") + std::to_string((i * 7) % 30) + "\": " + std::to_string(i);
    return s + "}";
}

TEST(DataJsonTree, HoldsWhatTheFullDocumentHolds) {
    // The long numbers sit on both sides of the 64-bit limits: 9223372036854775808 no longer fits
    // a signed integer but does fit an unsigned one, while 18446744073709551616 fits neither and
    // becomes a double.
    const std::vector<std::string> texts = {
        wideObject(),
        R"({"objects": [{"name": "A", "transform": {"position": [1, -2.5, 3e2]}, "children": []}]})",
        R"({"b": 1, "a": 2, "b": 3})",                            // a repeated key keeps its last value
        R"({"k": {"deep": [[1, 2], {"x": null}]}, "k": "flat"})", // even when the first one was a tree
        R"({"k": 1, "k": {"z": 1, "y": [true, false]}})",
        R"({"B": 1, "a": 2, "_": 3, "aa": 4, "": 5, "é": 6})", // key order: bytes, as the map sorts them
        R"([[], {}, [{}], "", "\"quoted\" \\ \/ \b\f\n\r\t", "\u00e9\ud83d\ude00"])",
        R"([0, -0, 1, -1, 1.0, -0.0, 0.5, 1e3, 1E-3, -2.5e+2, 123456789012])",
        R"([9223372036854775807, -9223372036854775808, 9223372036854775808, 18446744073709551615])",
        R"([18446744073709551616, -9223372036854775809, 1.7976931348623157e308, 4.9e-324])",
        R"("just a string")",
        "  42  ",
        "null",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const nlohmann::json expected = nlohmann::json::parse(text);
        const JsonTree tree = JsonTree::parse(text);
        // dump() tells 1 from 1.0 and -0.0 from 0, which == would not.
        EXPECT_EQ(tree.root().toJson().dump(), expected.dump());
        // The second way in, from a document already parsed, must build the same tree as reading
        // the text.
        EXPECT_EQ(JsonTree::fromJson(expected).root().toJson().dump(), expected.dump());
        if (expected.is_object()) {
            // Checks order, member count and lookup after repeated keys have collapsed: {"b": 1,
            // "a": 2, "b": 3} walks as a, b, has size 2 and finds 3 under b.
            EXPECT_EQ(keysOf(tree.root()), keysOf(expected));
            EXPECT_EQ(tree.root().size(), expected.size());
            for (auto it = expected.begin(); it != expected.end(); ++it) {
                JsonTree::Value m = tree.root().find(it.key());
                // A Value tests false when nothing was found, so a failed lookup ends the test
                // here with the key named.
                ASSERT_TRUE(m) << it.key();
                EXPECT_EQ(m.toJson().dump(), it->dump());
            }
        }
    }
}

TEST(DataJsonTree, NumbersKeepTheirKindAndValue) {
    using Type = JsonTree::Type;
    struct Case {
        const char* text;
        Type type;
        double number;
        std::int64_t integer;
        std::uint64_t unsignedInteger;
    };
    // Type follows the spelling as well as the value: 3.0 stays a float, and -0 is a signed
    // integer although it equals 0. Reading as another kind converts: the largest unsigned value
    // read as signed keeps its bits and gives -1, and -2.75 is cut towards zero to -2.
    const std::vector<Case> cases = {
        {"0", Type::Unsigned, 0.0, 0, 0},
        {"7", Type::Unsigned, 7.0, 7, 7},
        {"-7", Type::Integer, -7.0, -7, static_cast<std::uint64_t>(-7)},
        {"-0", Type::Integer, 0.0, 0, 0},
        {"18446744073709551615", Type::Unsigned, 18446744073709551615.0, -1, 18446744073709551615ull},
        {"-9223372036854775808", Type::Integer, -9223372036854775808.0, INT64_MIN,
         static_cast<std::uint64_t>(INT64_MIN)},
        {"18446744073709551616", Type::Float, 18446744073709551616.0, 0, 0}, // too big for any integer
        {"3.0", Type::Float, 3.0, 3, 3},
        {"-2.75", Type::Float, -2.75, -2, 0},
        {"1e-3", Type::Float, 0.001, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const JsonTree tree = JsonTree::parse(c.text);
        JsonTree::Value v = tree.root();
        ASSERT_TRUE(v);
        EXPECT_EQ(v.type(), c.type);
        EXPECT_TRUE(v.isNumber());
        EXPECT_EQ(v.isInteger(), c.type != Type::Float);
        // Compared with the library as well as the table, so the conversion from text to double
        // must agree to the last bit.
        EXPECT_EQ(v.number(), nlohmann::json::parse(c.text).get<double>());
        EXPECT_EQ(v.number(), c.number);
        // Converting a double outside the target's range is undefined in C++, so large floats skip
        // the integer reads; 1e18 lies below the signed limit of about 9.2e18. The zeros in the
        // row for 18446744073709551616 are therefore never compared.
        if (c.type != Type::Float || std::abs(c.number) < 1e18) {
            EXPECT_EQ(v.integer(), c.integer);
            // A negative float such as -2.75 has no defined conversion to an unsigned type, so
            // rows below zero skip this read, whole numbers included.
            if (c.number >= 0) {
                EXPECT_EQ(v.unsignedInteger(), c.unsignedInteger);
            }
        }
    }
    // What is no number reads as none of them.
    const JsonTree other = JsonTree::parse(R"(["1", true, null, [], {}])");
    // Nothing is coerced: the string "1" does not read as 1, nor does true. number() answers 0.0
    // instead of throwing, so a caller that must tell a real 0 apart has to ask isNumber().
    for (JsonTree::Value v : other.root()) {
        EXPECT_FALSE(v.isNumber());
        EXPECT_FALSE(v.isInteger());
        EXPECT_EQ(v.number(), 0.0);
    }
}

TEST(DataJsonTree, RefusesWhatTheParserRefusesWithItsMessage) {
    const std::vector<std::string> texts = {
        "",
        "   ",
        R"([1, 2)",
        R"({"a" 1})",
        R"({"a": 1,})",
        R"([1, 2,])",
        R"([1] [2])",
        R"({"a": 1} x)",
        R"([01])",
        R"([1.])",
        R"([-])",
        R"([1e400])", // beyond a double
        R"(["\x"])",
        R"(["\ud800"])", // half a surrogate pair
        "[\"a\nb\"]",    // a raw line break inside a string
        R"([nul])",
        R"([True])",
        "// a comment\n[]",
        R"({1: 2})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::string expected;
        int expectedId = 0;
        // The expected message and id are taken from the library at run time, so the table needs
        // no wording of its own. A text the library accepts would have nothing to compare against
        // and is reported as a failure of the table.
        try {
            nlohmann::json accepted = nlohmann::json::parse(text);
            ADD_FAILURE() << "nlohmann::json accepted it: " << accepted.dump();
        } catch (const nlohmann::json::exception& e) {
            expected = e.what();
            expectedId = e.id;
        }
        try {
            (void)JsonTree::parse(text);
            ADD_FAILURE() << "accepted";
        } catch (const nlohmann::json::exception& e) {
            // JsonTree has to throw the library's own exception type, since any other would escape
            // this catch. The expected value is a std::string, so the texts are compared, not the
            // pointers.
            EXPECT_EQ(e.what(), expected);
            EXPECT_EQ(e.id, expectedId);
        }
    }
}

TEST(DataJsonTree, NestingCountsTheValuesKept) {
    // `levels` is the depth still allowed: deeperThan(3) is false for [[[]]], which has exactly
    // three levels, and deeperThan(2) is true.
    struct Case {
        const char* what;
        std::string text;
        int levels;
        bool deeper;
    };
    // A scalar counts as a level of its own, so {"a": 1} has two. In the fifth row the dropped
    // value would have made six; measured on what was kept, the document is not deeper than 2. In
    // the seventh the chain is root, b, c, d, which makes four and exceeds 3.
    const std::vector<Case> cases = {
        {"a scalar is one level", "1", 1, false},
        {"an empty array is one level", "[]", 1, false},
        {"three arrays", "[[[]]]", 3, false},
        {"three arrays, two allowed", "[[[]]]", 2, true},
        {"a deep value another of its key replaced", R"({"a": [[[[1]]]], "a": 1})", 2, false},
        {"a deep value that replaced a flat one", R"({"a": 1, "a": [[[[1]]]]})", 2, true},
        {"a deep member among flat ones", R"({"a": 1, "b": {"c": {"d": {}}}, "e": 2})", 3, true},
        {"100000 arrays, read without recursing", repeat("[", 100000) + repeat("]", 100000), 256, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JsonTree::parse(c.text).deeperThan(c.levels), c.deeper);
        // Copied from a document read already (a template file), without recursing either.
        EXPECT_EQ(JsonTree::fromJson(nlohmann::json::parse(c.text)).deeperThan(c.levels), c.deeper);
    }
}

TEST(DataJsonTree, MissingMembersAndOtherShapesFindNothing) {
    const JsonTree tree = JsonTree::parse(R"({"list": [1, {"x": 2}], "name": "A", "none": null})");
    JsonTree::Value root = tree.root();
    EXPECT_TRUE(root.contains("name"));
    // Neither a shorter nor a longer name may match "name", so a lookup has to compare lengths as
    // well as the shared characters.
    EXPECT_FALSE(root.contains("nam"));
    EXPECT_FALSE(root.contains("names"));
    EXPECT_FALSE(root.contains(""));
    // A member holding null is found and tests true; only isNull() reveals its content. A missing
    // member tests false, which keeps the two cases distinct.
    EXPECT_TRUE(root.find("none"));
    EXPECT_TRUE(root.find("none").isNull());
    EXPECT_EQ(root.find("name").string(), "A");
    EXPECT_EQ(root.find("list").string(), ""); // no string
    EXPECT_FALSE(root.find("list").find("x")); // an array has no members
    EXPECT_FALSE(root.find("name").find("x"));
    // Lookups can be chained, since a search in the wrong kind of value gives an empty result and
    // does not throw.
    EXPECT_EQ(root.find("list")[1].find("x").number(), 2.0);
    // Arrays count their elements, null counts 0 and any other scalar 1, as in nlohmann::json. For
    // a scalar, size() therefore does not say how many steps a loop would take.
    EXPECT_EQ(root.find("list").size(), 2u);
    EXPECT_EQ(root.find("none").size(), 0u);
    EXPECT_EQ(root.find("name").size(), 1u);
    EXPECT_FALSE(root.find("name").begin() != root.find("name").end()); // a scalar has no elements
    // A tree that was never filled has no root value at all, which differs from a document
    // containing null.
    EXPECT_FALSE(JsonTree().root());
}

// A scene file with a repeated key reads as nlohmann::json reads it: the last value counts.
TEST(DataJsonTree, SceneFilesWithRepeatedKeysKeepTheLastValue) {
    datatest::registerDataTestTypes();
    // Keys repeat on two levels here. Both "objects" arrays hold one object, so the count alone
    // could not tell them apart; the root name shows that the second array was used.
    auto bp = engine::SceneBlueprint::compileText(
        R"({"objects": [{"name": "First", "layer": "Nowhere", "name": "Last", "layer": 0}], "objects": [{"name": "Kept"}]})",
        engine::SceneBlueprint::Kind::Scene, "scenes/Repeated.json", datatest::fixtureRoot());
    EXPECT_EQ(bp.objectCount(), 1u);
    EXPECT_EQ(bp.rootName(), "Kept");

    // A scene may also be a bare array of objects. The unknown layer "Nowhere" has to be dropped
    // before layers are looked up, or this would throw instead of loading.
    auto second = engine::SceneBlueprint::compileText(
        R"([{"name": "First", "layer": "Nowhere", "name": "Last", "layer": 0}])", engine::SceneBlueprint::Kind::Scene,
        "scenes/Repeated.json", datatest::fixtureRoot());
    EXPECT_EQ(second.rootName(), "Last");
    // The reverse order: a valid layer followed by an unknown one. It must fail, which shows that
    // the last value counts and not the first usable one.
    try {
        (void)engine::SceneBlueprint::compileText(R"([{"name": "A", "layer": 0, "layer": "Nowhere"}])",
                                                  engine::SceneBlueprint::Kind::Scene, "scenes/Repeated.json",
                                                  datatest::fixtureRoot());
        ADD_FAILURE() << "the last layer is unknown";
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown layer 'Nowhere'"), std::string::npos) << e.what();
    }
}

} // namespace
