/*
 * Turns tagged text into ranges over the displayed characters, and into a copy without the tags.
 * ParseTags works on decoded code points: it keeps opening tags in a list until their closing tags
 * arrive, then converts both ends of the content to display positions. StripTags works directly on
 * the UTF-8 bytes and ignores ASCII case, whereas ParseTags compares names exactly. The parameter
 * readers take the string that ParseTags stores from behind the tag name. No function keeps state
 * between calls.
 */
#include "game/text/effects/ta_extensions.hpp"

#include <algorithm>
#include <charconv>

#include "engine/ui/text_layout.hpp"

namespace game {

namespace {

// ASCII only, so an accented letter ends a tag name, and a '<' directly followed by one does not
// begin a tag.
bool isWordChar(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'_';
}
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f';
}
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool equalsIgnoringCase(std::string_view text, size_t at, std::string_view name) {
    // Has to come before the loop, which indexes the text without further checks. An empty name
    // passes and matches, so StripTags tests for empty names itself.
    if (at + name.size() > text.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (lower(text[at + i]) != lower(name[i])) return false;
    return true;
}
size_t skipSpaces(std::string_view s, size_t i) {
    while (i < s.size() && isSpace(static_cast<unsigned char>(s[i])))
        ++i;
    return i;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// A number "-?[0-9]*\.?[0-9]+" starting exactly at i.
std::optional<float> numberAt(std::string_view s, size_t i) {
    // Text behind the number is ignored: "2.5x" reads as 2.5, and "1e5" as 1 because the exponent
    // is outside the scanned range.
    size_t j = i;
    if (j < s.size() && s[j] == '-') ++j;
    size_t digits = j;
    while (digits < s.size() && isDigit(s[digits]))
        ++digits;
    size_t end = digits;
    // The dot counts only with a digit behind it: "3." reads as 3, ".5" as 0.5, and a lone "-"
    // gives no number.
    if (digits < s.size() && s[digits] == '.' && digits + 1 < s.size() && isDigit(s[digits + 1])) {
        end = digits + 1;
        while (end < s.size() && isDigit(s[end]))
            ++end;
    } else if (digits == j) {
        return std::nullopt;
    }
    float value = 0;
    // from_chars ignores the locale, so the decimal separator is a dot on every system, and it
    // needs no terminating zero, which a string_view does not promise.
    auto [ptr, ec] = std::from_chars(s.data() + i, s.data() + end, value);
    if (ec == std::errc::result_out_of_range) return std::nullopt;
    if (ec != std::errc() || ptr != s.data() + end) return std::nullopt;
    return value;
}
// The view borrows the string's storage, so the string must outlive it; ParseTags keeps the
// decoded text in a local for this reason.
std::u32string_view asView(const std::u32string& s) {
    return s;
}

} // namespace

bool TA_Extensions::HasTag(const std::vector<OpenTag>& open, std::string_view name) {
    return std::any_of(open.begin(), open.end(), [&](const OpenTag& t) { return t.name == name; });
}

// Searching from the back pairs a closing tag with the innermost open one of its name. Taking an
// entry from the middle leaves later ones open, so crossed tags such as "<a><b></a></b>" both get
// their range.
std::optional<TA_Extensions::OpenTag> TA_Extensions::PopLastTag(std::vector<OpenTag>& open, std::string_view name) {
    for (size_t i = open.size(); i-- > 0;)
        if (open[i].name == name) {
            OpenTag t = std::move(open[i]);
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
            return t;
        }
    return std::nullopt;
}

std::optional<TA_Extensions::OpenTag> TA_Extensions::PopLastTag(std::vector<OpenTag>& open) {
    if (open.empty()) return std::nullopt;
    OpenTag t = std::move(open.back());
    open.pop_back();
    return t;
}

bool TA_Extensions::IsAllowedTag(std::string_view name) {
    return std::find(allowedTags.begin(), allowedTags.end(), name) != allowedTags.end();
}

// Uses the same character set as the names in ParseTags, so a name accepted here can be read back
// in full from a tag.
bool TA_Extensions::IsPlainWord(std::string_view name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return isWordChar(static_cast<unsigned char>(c)); });
}

// With raw "<a>hi" and visible "hi", raw position 3 becomes 0 and raw position 5 becomes 2, as the
// three code points of the tag are taken off.
int TA_Extensions::CalculatePositionWithoutTags(std::u32string_view raw, std::u32string_view visible, int rawPos) {
    // A negative position gives a limit of 0, so nothing is scanned and the position is returned
    // unchanged.
    const size_t limit = std::min(raw.size(), static_cast<size_t>(std::max(rawPos, 0)));
    int taken = 0;
    std::optional<size_t> runStart;
    for (size_t i = 0; i < limit; ++i) {
        // A second '<' does not restart the run: in "<b<c>" the run is the whole five characters.
        if (raw[i] == U'<' && !runStart) runStart = i;
        if (raw[i] == U'>' && runStart) {
            std::u32string_view run = raw.substr(*runStart, i - *runStart + 1);
            // A run that also occurs in the visible string is taken to be displayed text, so its
            // characters keep counting.
            if (visible.find(run) == std::u32string_view::npos) taken += static_cast<int>(run.size());
            runStart.reset();
        }
    }
    return rawPos - taken;
}

// For raw "a<b>c</b>" and visible "ac", the content lies at raw 4 to 5. Three code points are
// taken off before both ends, which gives the visible range 1 to 2, the "c".
std::vector<TagContent> TA_Extensions::ParseTags(std::string_view rawText, std::u32string_view visible,
                                                 bool typewriterOnly) {
    const std::u32string rawOwned = engine::decodeUtf8(rawText);
    const std::u32string_view raw = asView(rawOwned);
    const size_t n = raw.size();

    // What CalculatePositionWithoutTags gives for every raw position, in one walk.
    std::vector<int> taken(n + 1, 0);
    {
        std::optional<size_t> runStart;
        for (size_t i = 0; i < n; ++i) {
            int add = 0;
            if (raw[i] == U'<' && !runStart) runStart = i;
            if (raw[i] == U'>' && runStart) {
                std::u32string_view run = raw.substr(*runStart, i - *runStart + 1);
                if (visible.find(run) == std::u32string_view::npos) add = static_cast<int>(run.size());
                runStart.reset();
            }
            // Entry p holds what the runs completed before raw position p take off. A run is
            // therefore charged only from the position after its '>', which is where a tag's
            // content begins.
            taken[i + 1] = taken[i] + add;
        }
    }
    auto visiblePos = [&](size_t rawPos) { return static_cast<int>(rawPos) - taken[std::min(rawPos, n)]; };
    auto toUtf8 = [&](size_t from, size_t to) {
        std::string out;
        for (size_t i = from; i < to; ++i)
            engine::appendUtf8(out, raw[i]);
        return out;
    };

    std::vector<TagContent> found;
    std::vector<OpenTag> open;
    auto keep = [&](const std::string& name) { return !typewriterOnly || IsAllowedTag(name); };

    size_t pos = 0;
    while (pos < n) {
        const size_t lt = raw.find(U'<', pos);
        if (lt == std::u32string_view::npos) break;
        // "<(/)?(\w+)\s*([^>]*)>": anything else at this '<' is plain text.
        size_t j = lt + 1;
        const bool closing = j < n && raw[j] == U'/';
        if (closing) ++j;
        const size_t nameStart = j;
        while (j < n && isWordChar(raw[j]))
            ++j;
        // Without a name, the search resumes just behind this '<' rather than behind a later '>',
        // so a real tag following a stray '<' is still found.
        if (j == nameStart) {
            pos = lt + 1;
            continue;
        }
        const size_t nameEnd = j;
        while (j < n && isSpace(raw[j]))
            ++j;
        const size_t paramStart = j;
        const size_t gt = raw.find(U'>', j);
        if (gt == std::u32string_view::npos) break; // no later '<' can close either
        std::string name = toUtf8(nameStart, nameEnd);
        std::string params = toUtf8(paramStart, gt);
        const size_t contentStart = gt + 1;
        size_t next = raw.find(U'<', contentStart);
        if (next == std::u32string_view::npos) next = n;

        if (!closing) {
            open.push_back({std::move(name), static_cast<int>(contentStart), std::move(params)});
        } else if (auto t = PopLastTag(open, name)) {
            // The filter acts after the tag has left the open list. The range ends at the '<' of
            // the closing tag, one past the last covered character.
            if (keep(t->name))
                found.push_back({t->name, t->parameters, visiblePos(static_cast<size_t>(t->rawIndex)), visiblePos(lt)});
        }
        pos = next;
    }
    // Drains the list from its end, so the loop stops when the list is empty.
    while (auto t = PopLastTag(open))
        if (keep(t->name))
            found.push_back({t->name, t->parameters, visiblePos(static_cast<size_t>(t->rawIndex)), visiblePos(n)});
    return found;
}

std::string TA_Extensions::StripTags(std::string_view text, const std::vector<std::string>& names) {
    // One pass over the text for all names: what is left after taking a tag out is never read again, so
    // pieces around a removed tag cannot join into a new tag and take the characters after it along.
    std::string out;
    // Text is only ever removed, so the input size is an upper bound.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            // Zero stands for no match; a real target is at least one past a '>' and so can't be
            // zero.
            size_t skipTo = 0;
            // "<\s*name[^>]*>"
            const size_t j = skipSpaces(text, i + 1);
            for (const std::string& name : names) {
                if (name.empty() || !equalsIgnoringCase(text, j, name)) continue;
                const size_t gt = text.find('>', j + name.size());
                // A tag that is never closed by '>' is not removed, and its '<' is copied like any
                // other character.
                if (gt != std::string_view::npos) {
                    skipTo = gt + 1;
                    break;
                }
            }
            // "</name>"
            if (!skipTo && i + 1 < text.size() && text[i + 1] == '/')
                for (const std::string& name : names) {
                    // The closing form allows no spaces: for "</wait>" at 0 the '>' must be at 0 +
                    // 2 + 4 = 6, and copying resumes at 7.
                    const size_t close = i + 2 + name.size();
                    if (!name.empty() && close < text.size() && text[close] == '>' &&
                        equalsIgnoringCase(text, i + 2, name)) {
                        skipTo = close + 1;
                        break;
                    }
                }
            if (skipTo) {
                i = skipTo;
                continue;
            }
        }
        // Copying byte by byte keeps multi-byte characters whole, since '<' and '>' never occur
        // inside a UTF-8 sequence.
        out.push_back(text[i++]);
    }
    return out;
}

// An occurrence without a readable number does not end the search: "s=x s=2" gives 2 for 's'.
std::optional<float> TA_Extensions::NumberAfterKey(std::string_view p, char key) {
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] != key) continue;
        size_t j = skipSpaces(p, i + 1);
        if (j >= p.size() || p[j] != '=') continue;
        if (auto v = numberAt(p, skipSpaces(p, j + 1))) return v;
    }
    return std::nullopt;
}

// For "<wait=0.5>" the name stops at '=', so the parameters arrive here as "=0.5" and give 0.5.
std::optional<float> TA_Extensions::NumberAfterEquals(std::string_view p) {
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] != '=') continue;
        if (auto v = numberAt(p, skipSpaces(p, i + 1))) return v;
    }
    return std::nullopt;
}

std::string TA_Extensions::WordAfterEquals(std::string_view p) {
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] != '=') continue;
        size_t j = skipSpaces(p, i + 1);
        size_t end = j;
        // The word runs to the next whitespace, so quotes or punctuation stay part of it: "=Foo
        // bar" gives "Foo".
        while (end < p.size() && !isSpace(static_cast<unsigned char>(p[end])))
            ++end;
        if (end > j) return std::string(p.substr(j, end - j));
    }
    return {};
}

} // namespace game
