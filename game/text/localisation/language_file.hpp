#pragma once
// The language file format: one XML document whose root holds, among other elements, one element per
// language; each child of it is an entry, keyed by its "name" attribute, valued by its text content.
// Only engine XML and the log are used here, so the fuzz target can take this reader alone.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct LanguageFile {
    using Table = std::map<std::string, std::string, std::less<>>;

    struct Contents {
        Table table;
        bool hasLanguage = false; // the language element was found
    };

    // Far above what four languages of interface texts need; a bigger file is refused unparsed.
    static constexpr std::size_t maxBytes = 1u << 20;

    // The entries of the language element. None, with an error naming the source, when the text is too
    // big, not UTF-8 or not well-formed XML. A missing language element logs "The specified language does
    // not exist: " and the element name, and gives an empty table.
    static std::optional<Contents> read(std::string_view text, std::string_view language, std::string_view source);

    static bool validUtf8(std::string_view text);
};

} // namespace game
