/*
 * Parses numbers, formats values through "{index,width:format}" patterns and offers small string
 * helpers plus a regex cache. formatPattern cuts out each placeholder, parsePlaceholder splits it,
 * and formattedValue picks a standard or custom format. Fixed-point output passes through Digits,
 * a sign with decimal strings, so rounding, padding and grouping work on text before assemble
 * joins the parts. Parsers return nullopt on bad input, while formatPattern logs the problem and
 * still returns text.
 */
#include "engine/core/strings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr std::string_view kSpace = " \t\n\r\f\v";
// Caps requested decimals and digits, which also keeps the fixed buffer in realDigits large enough
// for them.
constexpr int kMaxDecimals = 100;

// Returns a view into the caller's text, so it must not outlive that text. Text of nothing but
// whitespace gives an empty view.
std::string_view trimView(std::string_view s) {
    size_t b = s.find_first_not_of(kSpace);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(kSpace);
    return s.substr(b, e - b + 1);
}

// Drops the one '+' from_chars refuses; a second sign after it stays an error.
std::optional<std::string_view> numberBody(std::string_view text) {
    std::string_view s = trimView(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() == '-' || s.front() == '+') return std::nullopt;
    }
    // Blank input is refused here, so the parsers never pass an empty range to from_chars.
    if (s.empty()) return std::nullopt;
    return s;
}

// A number as sign and decimal digit strings, already rounded to the wanted decimals.
struct Digits {
    // Kept apart from the digits so that assemble can drop it when the rounded value is zero.
    bool negative = false;
    std::string whole;
    std::string fraction;

    bool isZero() const {
        return whole.find_first_not_of('0') == std::string::npos &&
               fraction.find_first_not_of('0') == std::string::npos;
    }
};

// Adds one in the last place and carries leftwards across the decimal point: 1 and 29 become 1 and
// 30, 9 and 99 become 10 and 00.
void incrementDecimal(std::string& whole, std::string& fraction) {
    for (size_t i = fraction.size(); i-- > 0;) {
        if (fraction[i] != '9') {
            ++fraction[i];
            return;
        }
        fraction[i] = '0';
    }
    for (size_t i = whole.size(); i-- > 0;) {
        if (whole[i] != '9') {
            ++whole[i];
            return;
        }
        whole[i] = '0';
    }
    // Reached when no digit could absorb the carry, so the number grows by one digit.
    whole.insert(whole.begin(), '1');
}

std::string unsignedText(unsigned long long v) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

Digits integerDigits(long long v, int decimals) {
    Digits d;
    d.negative = v < 0;
    // Negating as unsigned is defined for the smallest long long too, whose magnitude
    // 9223372036854775808 does not fit the signed type.
    unsigned long long mag =
        d.negative ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    d.whole = unsignedText(mag);
    d.fraction.assign(static_cast<size_t>(decimals), '0');
    return d;
}

// Exact decimal expansion first, then halves away from zero: what a reader of the value expects,
// independent of the binary representation's round-half-even.
Digits realDigits(double v, int decimals) {
    Digits d;
    d.negative = std::signbit(v);
    double a = std::fabs(v);
    int exponent = 0;
    std::frexp(a, &exponent);
    // A double has at most 53 − exponent binary fraction digits, each giving one decimal digit.
    int precision = std::clamp(53 - exponent, decimals + 1, 1100);
    // Large enough for the longest text: 309 whole digits, the point and 1100 decimals make 1410
    // characters.
    char buf[1500];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, precision);
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    size_t dot = text.find('.');
    d.whole = std::string(text.substr(0, dot));
    std::string_view frac = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    d.fraction = std::string(frac.substr(0, static_cast<size_t>(decimals)));
    d.fraction.resize(static_cast<size_t>(decimals), '0');
    // The first dropped digit decides, because the expansion is exact: 0.125 at two decimals gives
    // 0.13, but 2.675 gives 2.67, since the stored double lies just below it. Precision is at
    // least decimals + 1, so this digit is present.
    if (frac.size() > static_cast<size_t>(decimals) && frac[static_cast<size_t>(decimals)] >= '5')
        incrementDecimal(d.whole, d.fraction);
    return d;
}

// An empty result means that the value is finite and the caller should go on to format digits.
std::optional<std::string> nonFiniteText(double v) {
    if (std::isnan(v)) return std::string("NaN");
    if (std::isinf(v)) return std::string(v < 0 ? "-Infinity" : "Infinity");
    return std::nullopt;
}

std::string grouped(const std::string& whole) {
    std::string out;
    out.reserve(whole.size() + whole.size() / 3);
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in where the number of digits left is a multiple of three: 1234567 gets one
        // before the 2 and one before the 5.
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

std::string assemble(const Digits& d, bool group) {
    std::string out;
    // A value that rounds to zero loses its sign: -0.001 at two decimals gives 0.00.
    if (d.negative && !d.isZero()) out += '-';
    out += group ? grouped(d.whole) : d.whole;
    if (!d.fraction.empty()) {
        out += '.';
        out += d.fraction;
    }
    return out;
}

// Writes the fewest digits that read back as the same value of type T. Float and double therefore
// need their own instances: 0.1f gives 0.1, but widened to double first it would show the float's
// error digits.
template <class T> std::string shortest(T v) {
    if (auto s = nonFiniteText(static_cast<double>(v))) return *s;
    // Catches negative zero too, which to_chars would write as -0.
    if (v == 0) return "0";
    // Small values are written in fixed form, so 5e-324 alone takes 326 characters.
    char buf[400];
    // From 1e15 up the text turns scientific, as in 1E+15, instead of a long row of digits.
    bool big = std::fabs(v) >= static_cast<T>(1e15);
    auto res = std::to_chars(buf, buf + sizeof buf, v, big ? std::chars_format::scientific : std::chars_format::fixed);
    std::string out(buf, res.ptr);
    if (big) std::replace(out.begin(), out.end(), 'e', 'E');
    return out;
}

using Value = FormatArg::Value;

bool isInteger(const Value& v) {
    return std::holds_alternative<long long>(v);
}

double asReal(const Value& v) {
    if (auto i = std::get_if<long long>(&v)) return static_cast<double>(*i);
    if (auto f = std::get_if<float>(&v)) return static_cast<double>(*f);
    // std::get throws if the value holds a string, so callers must deal with strings first, as
    // formattedValue does.
    return std::get<double>(v);
}

Digits digitsOf(const Value& v, int decimals) {
    // Integers skip the conversion to double, which would lose digits above 2^53.
    if (auto i = std::get_if<long long>(&v)) return integerDigits(*i, decimals);
    return realDigits(asReal(v), decimals);
}

std::string defaultText(const Value& v) {
    if (auto i = std::get_if<long long>(&v)) return formatInt(*i);
    if (auto f = std::get_if<float>(&v)) return formatShortest(*f);
    if (auto d = std::get_if<double>(&v)) return formatShortest(*d);
    return std::get<std::string>(v);
}

std::string hexText(long long v, int minDigits, bool upper) {
    // Negative values show their two's complement at the narrowest of 32 or 64 bits.
    unsigned long long bits = static_cast<unsigned long long>(v);
    // So -1 gives ffffffff, while -2147483649 needs all 64 bits and gives ffffffff7fffffff.
    if (v < 0 && v >= INT32_MIN) bits &= 0xffffffffull;
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, bits, 16);
    std::string out(buf, res.ptr);
    if (upper) out = toUpper(out);
    if (static_cast<int>(out.size()) < minDigits) out.insert(0, static_cast<size_t>(minDigits) - out.size(), '0');
    return out;
}

// Custom numeric pattern of '0' (digit always shown), '#' (digit if significant), '.' and ',' (grouping).
std::optional<std::string> customText(const Value& v, std::string_view spec) {
    if (spec.find_first_not_of("0#.,") != std::string_view::npos) return std::nullopt;
    size_t dot = spec.find('.');
    std::string_view wholeSpec = spec.substr(0, dot);
    std::string_view fracSpec = dot == std::string_view::npos ? std::string_view{} : spec.substr(dot + 1);
    // A second point, or a comma after the point, makes the pattern invalid.
    if (fracSpec.find_first_of(".,") != std::string_view::npos) return std::nullopt;
    auto wholeZeros = static_cast<size_t>(std::count(wholeSpec.begin(), wholeSpec.end(), '0'));
    bool group = wholeSpec.find(',') != std::string_view::npos;
    size_t lastZero = fracSpec.find_last_of('0');
    // Decimals up to the last '0' are always shown, and later '#' places only if needed. With
    // "0.0#", 1 gives 1.0 and 1.239 gives 1.24.
    size_t fracMin = lastZero == std::string_view::npos ? 0 : lastZero + 1;
    size_t fracMax = fracSpec.size();

    if (!isInteger(v) && !std::isfinite(asReal(v))) return *nonFiniteText(asReal(v));
    Digits d = digitsOf(v, static_cast<int>(fracMax));
    // Rounding was done at fracMax places, so this removes zeros only and never changes the value.
    while (d.fraction.size() > fracMin && d.fraction.back() == '0')
        d.fraction.pop_back();
    // Without a '0' before the point, a zero whole part vanishes: "#.##" shows 0.5 as .5, and "#"
    // shows 0 as empty text.
    if (d.whole == "0" && wholeZeros == 0) d.whole.clear();
    // Padding comes before grouping, so "0,000" shows 7 as 0,007.
    if (d.whole.size() < wholeZeros) d.whole.insert(0, wholeZeros - d.whole.size(), '0');
    return assemble(d, group);
}

// Returns nullopt when the format is malformed or does not suit the value's type, and
// formatPattern then falls back to the default text. A leading letter selects a standard format;
// anything else is tried as a custom pattern.
std::optional<std::string> formattedValue(const Value& v, std::string_view spec) {
    // Strings ignore their format, so the code below deals with numbers only.
    if (spec.empty() || std::holds_alternative<std::string>(v)) return defaultText(v);
    char kind = spec.front();
    std::string_view precisionText = spec.substr(1);
    bool standard = (kind >= 'A' && kind <= 'Z') || (kind >= 'a' && kind <= 'z');
    if (!standard) return customText(v, spec);
    int precision = -1;
    if (!precisionText.empty()) {
        auto p = parseInt(precisionText);
        // parseInt trims spaces and accepts a plus sign, so forms such as "F+2" and "F 2" have to
        // be refused here.
        if (!p || *p < 0 || precisionText.front() == '+' || precisionText.front() == ' ') return std::nullopt;
        precision = std::min(*p, kMaxDecimals);
    }
    switch (kind) {
    case 'D':
    case 'd':
        if (!isInteger(v)) return std::nullopt;
        // D needs an integer and pads its digits: D5 shows -42 as -00042.
        return formatInt(std::get<long long>(v), std::max(precision, 0));
    case 'X':
    case 'x':
        if (!isInteger(v)) return std::nullopt;
        return hexText(std::get<long long>(v), std::max(precision, 0), kind == 'X');
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
        if (!isInteger(v) && !std::isfinite(asReal(v))) return *nonFiniteText(asReal(v));
        // Without a precision two decimals are shown: N turns 1234.5 into 1,234.50, and F gives
        // 1234.50.
        Digits d = digitsOf(v, precision < 0 ? 2 : precision);
        return assemble(d, kind == 'N' || kind == 'n');
    }
    case 'G':
    case 'g':
        return defaultText(v);
    default:
        return std::nullopt;
    }
}

struct Placeholder {
    size_t index = 0;
    // Minimum width; positive aligns right, negative aligns left, and 0 means no padding.
    int width = 0;
    std::string_view format;
};

std::optional<Placeholder> parsePlaceholder(std::string_view body) {
    Placeholder p;
    // The colon is split off first, so commas in the format stay there: "0,8:#,##0" gives index 0,
    // width 8 and format "#,##0".
    size_t colon = body.find(':');
    std::string_view head = body.substr(0, colon);
    if (colon != std::string_view::npos) p.format = body.substr(colon + 1);
    size_t comma = head.find(',');
    std::string_view indexText = trimView(head.substr(0, comma));
    // Digits only, because parseInt would let a sign through and a negative index would turn huge
    // as size_t.
    if (indexText.empty() || indexText.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    auto index = parseInt(indexText);
    if (!index) return std::nullopt;
    p.index = static_cast<size_t>(*index);
    if (comma != std::string_view::npos) {
        auto width = parseInt(head.substr(comma + 1));
        // Bounds the padding that one placeholder can add.
        if (!width || *width > 1000 || *width < -1000) return std::nullopt;
        p.width = *width;
    }
    return p;
}

} // namespace

std::optional<int> parseInt(std::string_view text) {
    auto body = numberBody(text);
    if (!body) return std::nullopt;
    int value = 0;
    auto [ptr, ec] = std::from_chars(body->data(), body->data() + body->size(), value);
    // The number must take up the whole body, so "12px" fails, and so does a value too large for
    // int.
    if (ec != std::errc{} || ptr != body->data() + body->size()) return std::nullopt;
    return value;
}

std::optional<float> parseFloat(std::string_view text) {
    auto body = numberBody(text);
    if (!body) return std::nullopt;
    float value = 0;
    // from_chars ignores the locale, so the decimal separator is a point everywhere; exponents
    // such as 1e3 are accepted.
    auto [ptr, ec] = std::from_chars(body->data(), body->data() + body->size(), value);
    if (ec != std::errc{} || ptr != body->data() + body->size()) return std::nullopt;
    return value;
}

std::string formatInt(long long v, int minDigits) {
    Digits d = integerDigits(v, 0);
    // The width counts digits without the sign, so -5 with three digits gives -005.
    auto width = static_cast<size_t>(std::clamp(minDigits, 0, kMaxDecimals));
    if (d.whole.size() < width) d.whole.insert(0, width - d.whole.size(), '0');
    return assemble(d, false);
}

std::string formatFloat(double v, int decimals) {
    // Must come first, since realDigits expects a finite value.
    if (auto s = nonFiniteText(v)) return *s;
    return assemble(realDigits(v, std::clamp(decimals, 0, kMaxDecimals)), false);
}

std::string formatShortest(float v) {
    return shortest(v);
}
std::string formatShortest(double v) {
    return shortest(v);
}

std::string formatPattern(std::string_view pattern, std::initializer_list<FormatArg> args) {
    return formatPattern(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}

// Copies plain text and replaces placeholders in one pass. A faulty placeholder is logged and
// stays in the output as written, so one mistake does not lose the rest of the text.
std::string formatPattern(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // Doubled braces are tested before single ones, so "{{0}}" comes out as {0} and is not
        // read as a placeholder.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
        } else if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            i += 2;
        } else if (c == '}') {
            log::error("Format pattern '" + std::string(pattern) + "': unmatched '}'");
            out += c;
            ++i;
        } else if (c == '{') {
            // The first '}' closes the placeholder, so a format cannot contain one.
            size_t close = pattern.find('}', i + 1);
            if (close == std::string_view::npos) {
                log::error("Format pattern '" + std::string(pattern) + "': unclosed '{'");
                out.append(pattern.substr(i));
                break;
            }
            std::string_view whole = pattern.substr(i, close - i + 1);
            std::string_view body = pattern.substr(i + 1, close - i - 1);
            // Moves on before the checks below, so that their continue statements resume after the
            // placeholder instead of looping on it.
            i = close + 1;
            auto p = parsePlaceholder(body);
            if (!p) {
                log::error("Format pattern '" + std::string(pattern) + "': bad placeholder '" + std::string(whole) +
                           "'");
                out.append(whole);
                continue;
            }
            if (p->index >= args.size()) {
                log::error("Format pattern '" + std::string(pattern) + "': no argument " +
                           formatInt(static_cast<long long>(p->index)) + " (" +
                           formatInt(static_cast<long long>(args.size())) + " given)");
                out.append(whole);
                continue;
            }
            const Value& v = args[p->index].value();
            auto text = formattedValue(v, p->format);
            if (!text) {
                log::error("Format pattern '" + std::string(pattern) + "': format '" + std::string(p->format) +
                           "' does not apply to argument " + formatInt(static_cast<long long>(p->index)));
                text = defaultText(v);
            }
            // With 42, a width of 5 puts three spaces before it and -5 puts them after. Longer
            // text is never cut.
            auto width = static_cast<size_t>(p->width < 0 ? -p->width : p->width);
            if (text->size() < width) {
                if (p->width > 0)
                    text->insert(0, width - text->size(), ' ');
                else
                    text->append(width - text->size(), ' ');
            }
            out += *text;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    // An empty search text matches at each position, so the loop would not end.
    if (from.empty()) return s;
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        // Skips the inserted text, so replacing "a" with "aa" ends and does not expand its own
        // output.
        pos += to.size();
    }
    return s;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.starts_with(prefix);
}
bool endsWith(std::string_view s, std::string_view suffix) {
    return s.ends_with(suffix);
}
bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// Keeps empty parts: "a,,b" gives three, and empty input gives one empty string, so the result is
// never empty.
std::vector<std::string> split(std::string_view s, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(s.substr(start));
            return parts;
        }
        parts.emplace_back(s.substr(start, at - start));
        start = at + 1;
    }
}

std::string trim(std::string_view s) {
    return std::string(trimView(s));
}

// Changes A to Z only, whatever the locale, so bytes of UTF-8 characters beyond ASCII stay as they
// are.
std::string toLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    return out;
}

std::string toUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
    return out;
}

// Compiles each pattern once and returns a reference that stays valid while the program runs
// normally, since entries are not removed. The lock is held during compilation too, so two threads
// cannot compile the same pattern twice.
const std::regex& cachedRegex(std::string_view pattern) {
    static std::mutex mutex;
    // std::map keeps references stable while later patterns are added.
    static std::map<std::string, std::regex, std::less<>> cache;
    std::lock_guard lock(mutex);
    // std::less<> allows the lookup by string_view without building a std::string.
    if (auto it = cache.find(pattern); it != cache.end()) return it->second;
    std::regex compiled;
    try {
        compiled = std::regex(pattern.begin(), pattern.end(), std::regex::ECMAScript);
    } catch (const std::regex_error& e) {
        log::error("Invalid regular expression '" + std::string(pattern) + "': " + e.what());
        // Stands in for an invalid pattern and matches nothing, since no character is both
        // non-space and space. It is cached as well, so the error is logged once per pattern.
        compiled = std::regex("[^\\s\\S]", std::regex::ECMAScript);
    }
    return cache.emplace(std::string(pattern), std::move(compiled)).first->second;
}

} // namespace engine
