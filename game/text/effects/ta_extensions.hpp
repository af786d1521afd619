#pragma once
// Text-tag helpers shared by the text effects and the typewriter: the nested-tag parse into visible
// positions, the display stripping and the readers of tag parameters. Everything is written by hand
// rather than with regular expressions, so malformed or hostile texts cost linear time and never throw:
// a tag that does not parse stays text, a closing tag without its opening tag is ignored, and a tag left
// open runs to the end of the text.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/text/effects/tag_content.hpp"

namespace game {

class TA_Extensions {
public:
    // An opening tag waiting for its closing tag: the raw index (in code points) where its content begins.
    struct OpenTag {
        std::string name;
        int rawIndex = 0;
        std::string parameters;
    };

    // The typewriter's own tags.
    static constexpr std::array<std::string_view, 2> allowedTags = {"wait", "call"};

    static bool HasTag(const std::vector<OpenTag>& open, std::string_view name);
    // The most recently opened tag of that name, taken out of the list.
    static std::optional<OpenTag> PopLastTag(std::vector<OpenTag>& open, std::string_view name);
    // The most recently opened tag of any name.
    static std::optional<OpenTag> PopLastTag(std::vector<OpenTag>& open);
    static bool IsAllowedTag(std::string_view name);

    // The visible position of a raw position: every complete "<...>" run before it that does not occur in
    // the visible string is taken off. Positions count code points.
    static int CalculatePositionWithoutTags(std::u32string_view raw, std::u32string_view visible, int rawPos);

    // The tags of a raw text, in the order they close (still-open ones last, the latest first), with their
    // ranges in positions of `visible` (the characters the text shows). With `typewriterOnly` only "wait"
    // and "call" (exact case) are kept.
    static std::vector<TagContent> ParseTags(std::string_view raw, std::u32string_view visible, bool typewriterOnly);

    // The text without any "<name...>" or "</name>" of the given names, case ignored, in one pass (what
    // is left is not searched again).
    static std::string StripTags(std::string_view text, const std::vector<std::string>& names);

    // The first number written "<key> = <number>" in the parameters ("s", "d"); none without one.
    static std::optional<float> NumberAfterKey(std::string_view parameters, char key);
    // The first number written "= <number>" (the wait tag); none without one.
    static std::optional<float> NumberAfterEquals(std::string_view parameters);
    // The first word written "= <word>" (the call tag); empty without one.
    static std::string WordAfterEquals(std::string_view parameters);
    // A plain word: letters, digits, underscores, at least one.
    static bool IsPlainWord(std::string_view name);
};

} // namespace game
