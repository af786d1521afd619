/*
 * Checks the conversion between vectors and JSON text in both directions. Reading needs numeric x
 * and y, ignores other members and throws FormatError for anything else, while writing gives
 * compact text that reads back to the same floats.
 */
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/json_vec.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JsonVec, ReadsXAndYIgnoringZ) {
    struct Case {
        const char* json;
        Vec2 expected;
    };
    // Spacing and member order do not matter, and exponents are accepted: "1e2" reads as 100.
    const std::vector<Case> cases = {
        {R"({"x":1,"y":2,"z":3})", {1, 2}},
        {R"({"x":1,"y":2})", {1, 2}},
        {R"( { "y" : -0.5 , "x" : 1e2 } )", {100, -0.5f}},
        {R"({"x":1.25,"y":2,"other":"ignored"})", {1.25f, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Vec2 v = vec2FromJson(c.json);
        EXPECT_EQ(v.x, c.expected.x);
        EXPECT_EQ(v.y, c.expected.y);
    }
}

TEST(JsonVec, EmptyOrInvalidThrowsFormatError) {
    // Valid JSON can still be refused: arrays, bare numbers, missing members, strings and null all
    // fail. 1e300 is a fine double but lies beyond the float range, so it throws too.
    const std::vector<const char*> bad = {
        "",
        "   ",
        "{",
        "[1,2]",
        "12",
        R"({"x":1})",
        R"({"y":1})",
        R"({"x":"1","y":2})",
        R"({"x":null,"y":2})",
        R"({"x":1e300,"y":2})",
        R"({"x":1,"y":2} trailing)",
    };
    for (const char* json : bad) {
        SCOPED_TRACE(json);
        EXPECT_THROW(vec2FromJson(json), FormatError);
    }
}

TEST(JsonVec, WritesCompactObjectsThatReadBack) {
    EXPECT_EQ(vec2ToJson({1, 2}), R"({"x":1,"y":2})");
    EXPECT_EQ(vec3ToJson({1, -2.5f, 3}), R"({"x":1,"y":-2.5,"z":3})");
    for (Vec2 v : {Vec2{0.1f, -0.3f}, Vec2{1e-20f, 3e30f}, Vec2{-123.456f, 7}}) {
        Vec2 back = vec2FromJson(vec2ToJson(v));
        EXPECT_EQ(back.x, v.x); // exactly: the text is the shortest that reads back
        EXPECT_EQ(back.y, v.y);
    }
    // Text written from a three-component vector is valid input here, and its z is dropped.
    Vec2 fromVec3 = vec2FromJson(vec3ToJson({4, 5, 6}));
    EXPECT_EQ(fromVec3.x, 4);
    EXPECT_EQ(fromVec3.y, 5);
}

TEST(JsonVec, NonFiniteComponentIsWrittenAsZero) {
    // Each bad component logs its own error, so a NaN x and an infinite y give two, and the output
    // remains valid JSON, which has no form for either.
    LogCapture log;
    EXPECT_EQ(vec2ToJson({std::nanf(""), INFINITY}), R"({"x":0,"y":0})");
    EXPECT_EQ(log.count(LogLevel::Error), 2);
}

} // namespace
} // namespace engine
