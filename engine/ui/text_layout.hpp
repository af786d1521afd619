#pragma once
// Lays a text out headless: the engine's own markup (<b>, <i>, <u>, <s>, <color=…>, <size=…>, <alpha=…> and
// their closers) is taken out of the characters and styles them, any other tag stays visible text; glyphs
// use monospace metrics (size s: advance 0.6·s, box from 0.2·s below the baseline to 0.8·s above, lines
// 1.2·s apart, first baseline at −0.8·s, left and top aligned). Each visible character gets one quad of
// four vertices in its material's mesh: 0 bottom left, 1 top left, 2 top right, 3 bottom right.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.hpp"

namespace engine {

struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 from(Color c);
};

enum TextStyleBits : uint8_t { StyleBold = 1, StyleItalic = 2, StyleUnderline = 4, StyleStrike = 8 };

struct TextChar {
    char32_t code = 0;
    bool visible = false; // white space never is; neither is anything at or past the visible limit
    bool whitespace = false;
    int material = 0;     // index into the meshes
    int firstVertex = -1; // into its material's mesh; -1 for white space, which has no quad
    int line = 0;
    float size = 0;
    uint8_t style = 0;
    Rgba8 colour;
    Vec2 origin; // pen position: x, baseline
};

struct TextMesh {
    std::string material;
    std::vector<Vec3> positions;
    std::vector<Rgba8> colours;
    std::vector<Vec3> plainPositions; // the layout before anyone moved a vertex
    std::vector<Rgba8> plainColours;
};

class TextLayout {
public:
    struct Style {
        float size = 36;
        Color colour = Color::white();
        std::string material;         // the font's
        std::string fallbackMaterial; // for characters the font lacks (CJK)
    };

    // Lays out text (already pre-processed). visibleLimit < 0: no limit.
    void build(std::string_view text, const Style& style, int visibleLimit);
    // Puts every vertex back to the plain layout (hidden characters collapsed).
    void resetVertices();
    void setVisibleLimit(int limit);
    int visibleLimit() const { return visibleLimit_; }

    int charCount() const { return static_cast<int>(chars_.size()); }
    const TextChar& character(int i) const { return chars_[static_cast<size_t>(i)]; }
    const std::vector<TextChar>& characters() const { return chars_; }
    std::vector<TextMesh>& meshes() { return meshes_; }
    const std::vector<TextMesh>& meshes() const { return meshes_; }
    int lineCount() const { return lines_; }
    // The characters as UTF-8, markup removed.
    std::string plainText() const;

    // For tests and callers that need the rules.
    static bool isWhitespace(char32_t c);
    static bool needsFallback(char32_t c);

private:
    void placeQuad(const TextChar& c, bool collapsed);

    std::vector<TextChar> chars_;
    std::vector<TextMesh> meshes_;
    int visibleLimit_ = -1;
    int lines_ = 0;
};

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view s);
void appendUtf8(std::string& out, char32_t c);

} // namespace engine
