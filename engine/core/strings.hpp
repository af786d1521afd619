#pragma once
// Locale-independent number parsing and formatting, composite format patterns, small string helpers
// and a cache of compiled regular expressions.
#include <concepts>
#include <initializer_list>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// Whole text must be a number; surrounding ASCII white space and a leading '+' are accepted.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

// Decimal with at least minDigits digits, zero padded after the sign: (42, 7) → "0000042", (-42, 4) → "-0042".
std::string formatInt(long long v, int minDigits = 0);
// Fixed decimals, halves rounded away from zero on the exact value; a result of zero carries no sign.
std::string formatFloat(double v, int decimals);
// Shortest text that reads back as the same value; fixed notation below 1e15, "1E+15" style above.
std::string formatShortest(float v);
std::string formatShortest(double v);

// One argument of formatPattern.
class FormatArg {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v)
        : value_(static_cast<long long>(v)) {}                       // NOLINT: implicit by design, as in {3, 7}
    FormatArg(bool v) : value_(std::string(v ? "True" : "False")) {} // NOLINT
    FormatArg(char c) : value_(std::string(1, c)) {}                 // NOLINT
    FormatArg(float v) : value_(v) {}                                // NOLINT
    FormatArg(double v) : value_(v) {}                               // NOLINT
    FormatArg(const char* s) : value_(std::string(s ? s : "")) {}    // NOLINT
    FormatArg(std::string_view s) : value_(std::string(s)) {}        // NOLINT
    FormatArg(std::string s) : value_(std::move(s)) {}               // NOLINT

    using Value = std::variant<long long, float, double, std::string>;
    const Value& value() const { return value_; }

private:
    Value value_;
};

// Composite pattern: "{index[,width][:format]}", "{{" and "}}" for braces. Formats: "D<n>" (integer digits),
// "F<n>" (fixed, default 2), "N<n>" (fixed with "," thousands, default 2), "X<n>" (hex), "G" (shortest),
// and custom patterns of '0', '#', '.' and ',' such as "00" or "#,##0.0#". A bad placeholder logs an
// error and is copied through as text.
std::string formatPattern(std::string_view pattern, std::initializer_list<FormatArg> args);
std::string formatPattern(std::string_view pattern, std::span<const FormatArg> args);

std::string replaceAll(std::string s, std::string_view from, std::string_view to);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
bool contains(std::string_view s, std::string_view part);
// Every part, empty ones included.
std::vector<std::string> split(std::string_view s, char separator);
std::string trim(std::string_view s);
std::string toLower(std::string_view s);
std::string toUpper(std::string_view s);

// The ECMAScript regex for pattern, compiled on first use and kept. An invalid pattern logs an error
// once and yields a regex that matches nothing.
const std::regex& cachedRegex(std::string_view pattern);

} // namespace engine
