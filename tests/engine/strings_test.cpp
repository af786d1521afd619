/*
 * Pins down the string helpers: number parsing, number formatting, composite format patterns,
 * small text operations and the regex cache. Tables of input and expected output cover the edges,
 * such as overflow, rounding ties, padding and malformed patterns. Parsing reports failure through
 * an empty optional, whereas a bad pattern or regex logs an error and still returns something
 * usable. Number text must not follow the process locale, which one test changes for its duration.
 */
#include "engine/core/strings.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {
namespace {

TEST(Strings, ParseIntAcceptsWholeNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // Surrounding white space and one sign are allowed, but the rest must be digits to the end.
    // 99999999999 is well formed yet exceeds int, so it gives no value instead of wrapping.
    const std::vector<Case> cases = {
        {"42", 42},
        {"-17", -17},
        {"+5", 5},
        {"  12\t", 12},
        {"007", 7},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"+-3", std::nullopt},
        {"99999999999", std::nullopt},
        {"-", std::nullopt},
        {"2147483647", 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Strings, ParseFloatIsLocaleIndependent) {
    struct Case {
        const char* text;
        std::optional<float> expected;
    };
    // A comma is not a decimal separator here, so "1,5" fails as a whole rather than stopping at
    // 1. "1e99" is refused because it exceeds the float range.
    const std::vector<Case> cases = {
        {"1.5", 1.5f},         {"-0.25", -0.25f},     {"+2", 2.0f},       {" 3e2 ", 300.0f},      {".5", 0.5f},
        {"1,5", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {"1e99", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseFloat(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Strings, FormatIntPadsAfterTheSign) {
    struct Case {
        long long v;
        int digits;
        const char* expected;
    };
    // The digit count is a minimum that excludes the sign: -42 with 4 digits gives "-0042", and
    // 12345 with 2 is not cut. The last case is the smallest long long, whose magnitude does not
    // fit the signed type, so plain negation would overflow.
    const std::vector<Case> cases = {
        {5, 7, "0000005"},
        {42, 7, "0000042"},
        {-42, 4, "-0042"},
        {12345, 2, "12345"},
        {0, 0, "0"},
        {0, 3, "000"},
        {-9223372036854775807LL - 1, 0, "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatInt(c.v, c.digits), c.expected);
}

TEST(Strings, FormatFloatRoundsHalvesAwayFromZero) {
    struct Case {
        double v;
        int decimals;
        const char* expected;
    };
    // Ties are judged on the stored binary value. 0.125 is exact and goes up to "0.13", but 2.675
    // is stored slightly below the tie and gives "2.67". A negative value that rounds to zero
    // loses its sign: -0.001 gives "0.00".
    const std::vector<Case> cases = {
        {3.14159, 2, "3.14"},   {2.5, 0, "3"},       {-2.5, 0, "-3"},
        {0.125, 2, "0.13"},     {2.675, 2, "2.67"},  {9.996, 2, "10.00"},
        {1, 1, "1.0"},          {-0.001, 2, "0.00"}, {1e20, 0, "100000000000000000000"},
        {0.000001, 3, "0.000"}, {-1.25, 1, "-1.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFloat(c.v, c.decimals), c.expected) << c.v;
    EXPECT_EQ(formatFloat(NAN, 2), "NaN");
    EXPECT_EQ(formatFloat(-INFINITY, 2), "-Infinity");
}

TEST(Strings, FormatShortestRoundTrips) {
    struct Case {
        float v;
        const char* expected;
    };
    // Large values switch to an exponent: 1e7 is written in full, 1e15 is not. Negative zero
    // prints without its sign.
    const std::vector<Case> cases = {{1.0f, "1"},       {0.5f, "0.5"},      {0.1f, "0.1"},
                                     {-3.25f, "-3.25"}, {1e7f, "10000000"}, {1e15f, "1E+15"},
                                     {0.0f, "0"},       {-0.0f, "0"},       {123456.7f, "123456.7"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatShortest(c.v), c.expected);
    EXPECT_EQ(formatShortest(0.1), "0.1");
    // Widening 0.1f to double exposes the float's rounding error, so the shortest text that
    // identifies the double is much longer. The argument type therefore changes the result.
    EXPECT_EQ(formatShortest(static_cast<double>(0.1f)), "0.10000000149011612");
}

TEST(Strings, FormatPatternHandlesCompositeFormats) {
    struct Case {
        const char* pattern;
        std::vector<FormatArg> args;
        const char* expected;
    };
    // A "0" in a custom format forces a digit while "#" shows one only if needed, so 0.5 under
    // "#.##" gives ".5". 7.6 under "00" rounds to 8 and is then padded to "08". A number after the
    // comma sets the field width, with negative values aligning left, and "{0:x}" shows -1 as 32
    // bits.
    const std::vector<Case> cases = {
        {"{0:00}:{1:00}", {3, 7}, "03:07"},
        {"{0:00}:{1:00}", {12, 345}, "12:345"},
        {"{0:00}", {7.6f}, "08"},
        {"{0:0.00}", {2.5}, "2.50"},
        {"{0:0.##}", {2.5}, "2.5"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:D2}", {5}, "05"},
        {"{0:D3}", {-5}, "-005"},
        {"{0:F1}", {2.25}, "2.3"},
        {"{0:F}", {2}, "2.00"},
        {"{0:N0}", {1234567.8}, "1,234,568"},
        {"{0:N2}", {-1234.5f}, "-1,234.50"},
        {"{0:X4}", {255}, "00FF"},
        {"{0:x}", {-1}, "ffffffff"},
        {"{0} of {1}", {"one", std::string("two")}, "one of two"},
        {"{1}{0}{1}", {1, 2}, "212"},
        {"{{literal}} {0}", {1}, "{literal} 1"},
        {"[{0,4}] [{0,-4}]", {7}, "[   7] [7   ]"},
        {"{0} {1}", {0.5f, 1e7}, "0.5 10000000"},
        {"{0}", {true}, "True"},
        {"{0}", {std::size_t{12}}, "12"},
        {"no placeholders", {}, "no placeholders"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPattern(c.pattern, c.args), c.expected) << c.pattern;
    EXPECT_EQ(formatPattern("{0:00}:{1:00}", {3, 7}), "03:07");
}

TEST(Strings, FormatPatternLogsBadPlaceholdersAndKeepsGoing) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // The single argument is 1.5, so index 1 is out of range and the placeholder stays in the
    // text. "D2" does not suit a fraction and "Q" is unknown; both fall back to the plain value
    // "1.5".
    const std::vector<Case> cases = {
        {"a {1} b", "a {1} b"}, {"a {x} b", "a {x} b"}, {"open {0", "open {0"},
        {"close }", "close }"}, {"{0:D2}", "1.5"},      {"{0:Q}", "1.5"},
    };
    for (const auto& c : cases) {
        LogCapture capture;
        EXPECT_EQ(formatPattern(c.pattern, {1.5}), c.expected) << c.pattern;
        EXPECT_EQ(capture.count(LogLevel::Error), 1) << c.pattern;
    }
}

TEST(Strings, FormattingIgnoresTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    std::string saved = previous ? previous : "C";
    // A comma-decimal locale, when installed, must not leak into our texts.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no comma-decimal locale installed";
    EXPECT_EQ(formatFloat(1.5, 1), "1.5");
    EXPECT_EQ(parseFloat("1.5"), 1.5f);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Strings, TextHelpers) {
    // Inserted text is not scanned again, otherwise replacing "-" with "--" would not end.
    EXPECT_EQ(replaceAll("a-b-c", "-", "--"), "a--b--c");
    EXPECT_EQ(replaceAll("aaa", "a", ""), "");
    // An empty search text matches nothing and returns the input unchanged.
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_TRUE(startsWith("Enemy(Clone)", "Enemy"));
    EXPECT_FALSE(startsWith("En", "Enemy"));
    EXPECT_TRUE(endsWith("Enemy(Clone)", "(Clone)"));
    EXPECT_TRUE(contains("abc", "b"));
    EXPECT_FALSE(contains("abc", "d"));
    // Every separator ends a piece, so "a,,b," gives four pieces with the last one empty. Empty
    // input still gives one empty piece, not an empty list.
    EXPECT_EQ(split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(trim("  \tx y\n"), "x y");
    EXPECT_EQ(trim("   "), "");
    // Only ASCII letters change case; the bytes of "É" pass through untouched.
    EXPECT_EQ(toLower("AbC-9É"), "abc-9É");
    EXPECT_EQ(toUpper("AbC-9"), "ABC-9");
}

TEST(Strings, CachedRegexCompilesOncePerPattern) {
    const std::regex& a = cachedRegex("^Level_(\\d+)$");
    const std::regex& b = cachedRegex(std::string("^Level_(\\d+)$"));
    EXPECT_EQ(&a, &b);
    // This call adds another entry to the cache, and the reference a is used again below, so
    // growth must not move regexes already handed out.
    EXPECT_NE(&a, &cachedRegex("^Other$"));
    std::smatch m;
    // The match result keeps iterators into the string, so it has to be a named variable that
    // outlives m.
    std::string name = "Level_12";
    ASSERT_TRUE(std::regex_match(name, m, a));
    EXPECT_EQ(m[1].str(), "12");
}

TEST(Strings, InvalidRegexLogsOnceAndMatchesNothing) {
    LogCapture capture;
    const std::regex& bad = cachedRegex("([unclosed");
    // The failure is cached too: the second lookup returns the same object and adds no further log
    // entry.
    const std::regex& again = cachedRegex("([unclosed");
    EXPECT_EQ(&bad, &again);
    EXPECT_EQ(capture.count(LogLevel::Error), 1);
    EXPECT_FALSE(std::regex_search(std::string("([unclosed"), bad));
    // Even empty text must not match, which rules out an empty pattern as the fallback, because
    // that would match everywhere.
    EXPECT_FALSE(std::regex_search(std::string(""), bad));
}

} // namespace
} // namespace engine
