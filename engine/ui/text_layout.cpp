/*
 * Turns marked-up text into character records and one vertex mesh per material, using fixed
 * proportions instead of font data. Build decodes the text, hands each possible tag to applyTag,
 * which updates the open styles in a Markup, and records what remains as characters, with a quad
 * for those that are not white space. Each mesh has plain arrays written by build and working
 * arrays that callers may edit; resetVertices copies the first over the second. A character's
 * firstVertex indexes both, so edits must not change their lengths.
 */
#include "engine/ui/text_layout.hpp"

#include <cmath>
#include <optional>

#include "engine/core/strings.hpp"

namespace engine {

Rgba8 Rgba8::from(Color c) {
    auto byte = [](float f) -> uint8_t {
        // Written as a negated test so that NaN gives 0 along with negatives. In range, 0.5
        // becomes 127.5 and rounds to 128.
        if (!(f > 0)) return 0;
        if (f >= 1) return 255;
        return static_cast<uint8_t>(std::lround(f * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The lead byte tells how many bytes follow, and each of those adds six bits. E2 82 AC starts as
// 2, becomes 0x82, then 0x20AC.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    // One slot per byte is enough, as no character takes less than a byte.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        char32_t c = b;
        if (b >= 0x80) {
            if ((b >> 5) == 0x6)
                extra = 1, c = b & 0x1F;
            else if ((b >> 4) == 0xE)
                extra = 2, c = b & 0x0F;
            else if ((b >> 3) == 0x1E)
                extra = 3, c = b & 0x07;
            else
                extra = 99;
        }
        // The last continuation byte must lie inside the string, so a sequence cut off at the end
        // counts as malformed.
        bool ok = extra != 99 && i + extra < s.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(s[i + k]);
            ok = (n >> 6) == 0x2;
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Moves on by one byte, not the whole claimed length, so a good character right after
            // a bad lead byte is still read.
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

// The size of the code point picks one to four bytes: 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// These characters get no quad but, line breaks aside, still advance the pen. No-break,
// ideographic and zero-width spaces count too.
bool TextLayout::isWhitespace(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B);
}

// Decided by code point range alone, without asking a font which glyphs it has.
bool TextLayout::needsFallback(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

namespace {

// The styles open at one point of the text. An empty stack means the base style applies; the
// counters let tags nest, so in <b><b>x</b>y the y is still bold.
struct Markup {
    std::vector<Color> colours;
    std::vector<float> sizes;
    std::vector<float> alphas;
    int bold = 0, italic = 0, underline = 0, strike = 0;
};

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" into 0..1 channels; count = number of channels read (3 or 4).
std::optional<Color> parseHex(std::string_view v, bool& hasAlpha) {
    if (v.empty() || v[0] != '#') return std::nullopt;
    v.remove_prefix(1);
    std::vector<int> ch;
    if (v.size() == 3 || v.size() == 4) {
        for (char c : v) {
            auto d = hexDigit(c);
            if (!d) return std::nullopt;
            // Times 17 doubles the digit: 8 becomes 136, the same as 88 in the long form.
            ch.push_back(*d * 17);
        }
    } else if (v.size() == 6 || v.size() == 8) {
        for (size_t i = 0; i < v.size(); i += 2) {
            auto hi = hexDigit(v[i]), lo = hexDigit(v[i + 1]);
            if (!hi || !lo) return std::nullopt;
            ch.push_back(*hi * 16 + *lo);
        }
    } else {
        return std::nullopt;
    }
    hasAlpha = ch.size() == 4;
    return Color(ch[0] / 255.0f, ch[1] / 255.0f, ch[2] / 255.0f, hasAlpha ? ch[3] / 255.0f : 1.0f);
}

std::optional<Color> namedColour(std::string_view n) {
    struct Named {
        const char* name;
        Color c;
    };
    // Names are lower case and compared exactly, so the caller lowers its text first.
    static const Named table[] = {
        {"black", {0, 0, 0}},
        {"blue", {0, 0, 1}},
        {"green", {0, 1, 0}},
        {"orange", {1, 0.5f, 0}},
        {"purple", {0.63f, 0.13f, 0.94f}},
        {"red", {1, 0, 0}},
        {"white", {1, 1, 1}},
        {"yellow", {1, 1, 0}},
    };
    for (const Named& e : table)
        if (n == e.name) return e.c;
    return std::nullopt;
}

std::string unquote(std::string v) {
    v = trim(v);
    // Strips one pair, and just when both ends carry the same quote; the size test keeps a lone
    // quote from matching itself.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// Applies one tag's inner text (between the angle brackets); false when it is not the engine's markup.
bool applyTag(std::string_view inner, Markup& m, const TextLayout::Style& base) {
    // A tag with any non-ASCII byte stays visible text.
    for (char c : inner)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    bool closing = !inner.empty() && inner[0] == '/';
    if (closing) inner.remove_prefix(1);
    size_t eq = inner.find('=');
    std::string name = toLower(inner.substr(0, eq));
    // "< b >" is text, not a tag.
    for (char c : name)
        if (c == ' ' || c == '\t' || c == '\n') return false;
    bool hasValue = eq != std::string_view::npos;
    std::string value = hasValue ? unquote(std::string(inner.substr(eq + 1))) : std::string();
    // Serves the four tags that take no value; one with a value is refused and stays visible. A
    // closer with nothing open is still taken out of the text, and the count stays at zero.
    auto counter = [&](int& n) {
        if (hasValue) return false;
        if (closing) {
            if (n > 0) --n;
        } else {
            ++n;
        }
        return true;
    };
    if (name == "b") return counter(m.bold);
    if (name == "i") return counter(m.italic);
    if (name == "u") return counter(m.underline);
    if (name == "s") return counter(m.strike);
    const bool known = name == "color" || name == "size" || name == "alpha";
    if (!known) return false;
    if (closing) {
        if (hasValue) return false;
        auto pop = [](auto& stack) {
            if (!stack.empty()) stack.pop_back();
        };
        if (name == "color")
            pop(m.colours);
        else if (name == "size")
            pop(m.sizes);
        else
            pop(m.alphas);
        return true;
    }
    if (!hasValue) return false;
    const Color curColour = m.colours.empty() ? base.colour : m.colours.back();
    const float curSize = m.sizes.empty() ? base.size : m.sizes.back();
    const float curAlpha = m.alphas.empty() ? -1.0f : m.alphas.back();
    if (name == "color") {
        bool hasAlpha = false;
        std::optional<Color> c = parseHex(value, hasAlpha);
        if (!c) c = namedColour(toLower(value));
        Color next = curColour;
        // Without an alpha of its own the new colour keeps the current one: #f00 inside a
        // half-transparent colour stays half transparent. An unreadable colour pushes the current
        // one again, so its closer has an entry of its own to pop.
        if (c) next = Color(c->r, c->g, c->b, hasAlpha ? c->a : curColour.a);
        m.colours.push_back(next);
    } else if (name == "size") {
        // Relative sizes start from the base size, not the enclosing tag's. With base 36, 50%
        // gives 18, 2em gives 72, -6 gives 30 and plain 20 gives 20. An unreadable value repeats
        // the current size.
        float next = curSize;
        std::string v = value;
        if (endsWith(v, "%")) {
            if (auto p = parseFloat(v.substr(0, v.size() - 1))) next = base.size * *p / 100.0f;
        } else if (endsWith(v, "em")) {
            if (auto p = parseFloat(v.substr(0, v.size() - 2))) next = base.size * *p;
        } else if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
            if (auto p = parseFloat(v)) next = base.size + *p;
        } else if (auto p = parseFloat(v)) {
            next = *p;
        }
        // Negative sizes and NaN become 0.
        m.sizes.push_back(next > 0 ? next : 0);
    } else {
        // Takes two hex digits after a hash: #80 is 128 / 255, about 0.5. Anything else repeats
        // the current alpha, where -1 means that none is set.
        float next = curAlpha;
        if (value.size() == 3 && value[0] == '#') {
            auto hi = hexDigit(value[1]), lo = hexDigit(value[2]);
            if (hi && lo) next = static_cast<float>(*hi * 16 + *lo) / 255.0f;
        }
        m.alphas.push_back(next);
    }
    return true;
}

} // namespace

void TextLayout::build(std::string_view text, const Style& style, int visibleLimit) {
    chars_.clear();
    // Mesh 0 belongs to the main material and always exists; a fallback mesh from an earlier build
    // is dropped here and added again when a character needs it.
    meshes_.resize(1);
    meshes_[0].material = style.material;
    for (TextMesh& mesh : meshes_) {
        mesh.positions.clear();
        mesh.colours.clear();
        mesh.plainPositions.clear();
        mesh.plainColours.clear();
    }
    int fallbackIndex = -1;
    Markup m;
    const std::u32string cps = decodeUtf8(text);
    float x = 0;
    float baseline = -0.8f * style.size;
    int line = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (c == '<') {
            size_t j = i + 1;
            // Stops at another '<' as well, so in "a < b <i>c" the first one is plain text and the
            // <i> still works.
            while (j < cps.size() && cps[j] != '>' && cps[j] != '<')
                ++j;
            if (j < cps.size() && cps[j] == '>') {
                std::string inner;
                for (size_t k = i + 1; k < j; ++k)
                    appendUtf8(inner, cps[k]);
                if (applyTag(inner, m, style)) {
                    // The loop's own increment then steps past the '>'.
                    i = j;
                    continue;
                }
            }
        }
        TextChar tc;
        tc.code = c;
        tc.whitespace = isWhitespace(c);
        tc.size = m.sizes.empty() ? style.size : m.sizes.back();
        tc.style = static_cast<uint8_t>((m.bold ? StyleBold : 0) | (m.italic ? StyleItalic : 0) |
                                        (m.underline ? StyleUnderline : 0) | (m.strike ? StyleStrike : 0));
        Color col = m.colours.empty() ? style.colour : m.colours.back();
        // A set alpha replaces the colour's alpha instead of multiplying it.
        if (!m.alphas.empty() && m.alphas.back() >= 0) col.a = m.alphas.back();
        tc.colour = Rgba8::from(col);
        tc.origin = {x, baseline};
        tc.line = line;
        // The line break itself is recorded on the line it ends. The next baseline is 1.2 base
        // sizes lower whatever the size tags say: 43.2 for size 36.
        if (c == '\n') {
            x = 0;
            baseline -= 1.2f * style.size;
            ++line;
        } else if (c != '\r') {
            x += 0.6f * tc.size;
        }
        if (!tc.whitespace) {
            if (needsFallback(c)) {
                if (fallbackIndex < 0) {
                    fallbackIndex = static_cast<int>(meshes_.size());
                    meshes_.push_back({});
                    meshes_.back().material = style.fallbackMaterial;
                }
                tc.material = fallbackIndex;
            }
            // Taken after the fallback mesh is added, because growing meshes_ can move its
            // elements and leave an earlier reference dangling.
            TextMesh& mesh = meshes_[static_cast<size_t>(tc.material)];
            tc.firstVertex = static_cast<int>(mesh.plainPositions.size());
            const float s = tc.size;
            const float w = 0.6f * s;
            const float x0 = tc.origin.x;
            mesh.plainPositions.push_back({x0, baseline - 0.2f * s, 0});
            mesh.plainPositions.push_back({x0, baseline + 0.8f * s, 0});
            mesh.plainPositions.push_back({x0 + w, baseline + 0.8f * s, 0});
            mesh.plainPositions.push_back({x0 + w, baseline - 0.2f * s, 0});
            for (int k = 0; k < 4; ++k)
                mesh.plainColours.push_back(tc.colour);
        }
        chars_.push_back(tc);
    }
    // Empty text counts as one line.
    lines_ = line + 1;
    visibleLimit_ = visibleLimit;
    for (TextChar& tc : chars_)
        tc.visible = !tc.whitespace;
    // Fills the working arrays from the plain ones and applies the visible limit.
    resetVertices();
}

// Writes positions alone, so edited colours survive hiding and showing. Showing a quad again
// brings back its plain place, not an earlier edit.
void TextLayout::placeQuad(const TextChar& c, bool collapsed) {
    TextMesh& mesh = meshes_[static_cast<size_t>(c.material)];
    const size_t v = static_cast<size_t>(c.firstVertex);
    if (!collapsed) {
        for (size_t k = 0; k < 4; ++k)
            mesh.positions[v + k] = mesh.plainPositions[v + k];
        return;
    }
    // Hidden characters keep their quad (indices stay put), shrunk onto its centre.
    Vec3 centre = (mesh.plainPositions[v] + mesh.plainPositions[v + 2]) * 0.5f;
    for (size_t k = 0; k < 4; ++k)
        mesh.positions[v + k] = centre;
}

void TextLayout::resetVertices() {
    for (TextMesh& mesh : meshes_) {
        mesh.positions = mesh.plainPositions;
        mesh.colours = mesh.plainColours;
    }
    for (size_t i = 0; i < chars_.size(); ++i) {
        TextChar& c = chars_[i];
        if (c.whitespace) continue;
        // The limit counts every character, white space included: with "a b" and limit 2, a shows
        // and b, at index 2, is hidden.
        c.visible = visibleLimit_ < 0 || static_cast<int>(i) < visibleLimit_;
        if (!c.visible) placeQuad(c, true);
    }
}

void TextLayout::setVisibleLimit(int limit) {
    visibleLimit_ = limit;
    for (size_t i = 0; i < chars_.size(); ++i) {
        TextChar& c = chars_[i];
        if (c.whitespace) continue;
        bool v = limit < 0 || static_cast<int>(i) < limit;
        // Skipping characters whose state stays the same keeps the edits made to their vertices.
        if (v == c.visible) continue;
        c.visible = v;
        placeQuad(c, !v);
    }
}

// Line breaks are kept, and bytes that failed to decode come out as U+FFFD.
std::string TextLayout::plainText() const {
    std::string out;
    for (const TextChar& c : chars_)
        appendUtf8(out, c.code);
    return out;
}

} // namespace engine
