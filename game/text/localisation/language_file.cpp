/*
 * Turns the raw text of a language file into a key-to-text table, passing it through checks of
 * size, encoding and XML form before any entry is taken.
 */
#include "game/text/localisation/language_file.hpp"

#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/storage/xml_document.hpp"

namespace game {

std::optional<LanguageFile::Contents> LanguageFile::read(std::string_view text, std::string_view language,
                                                         std::string_view source) {
    const std::string where(source);
    // The size is tested first because it costs nothing, while the next two checks go through the
    // whole text.
    if (text.size() > maxBytes) {
        engine::log::error("Language file '" + where + "' is too big (" + std::to_string(text.size()) +
                           " bytes, at most " + std::to_string(maxBytes) + ")");
        return std::nullopt;
    }
    if (!validUtf8(text)) {
        engine::log::error("Language file '" + where + "' is not UTF-8 text");
        return std::nullopt;
    }
    auto doc = engine::XmlDocument::parse(text, source);
    if (!doc) {
        engine::log::error("Language file '" + where + "' is not well-formed XML");
        return std::nullopt;
    }
    Contents out;
    const engine::XmlElement element = doc->root().firstChild(language);
    if (!element) {
        engine::log::error("The specified language does not exist: " + std::string(language));
        // An empty table with hasLanguage false differs from no result at all: the file was good,
        // only this language is absent from it.
        return out;
    }
    out.hasLanguage = true;
    // The format holds unique keys; should one repeat, the first entry stays.
    for (const engine::XmlElement& entry : element.children())
        out.table.emplace(entry.attribute("name"), entry.textContent());
    return out;
}

// Decodes each sequence to its code point and checks the value, since a right bit pattern alone is
// not enough. For example C3 A9 gives 3 and then 3 * 64 + 41 = 233, which is valid, while C0 AF
// gives 47, which fits in one byte and is refused.
bool LanguageFile::validUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        std::size_t len = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            // A continuation byte (80 to BF) where a character should begin, or a byte from F8 up,
            // ends the check here.
            return false;
        }
        // Tested before the loop reads ahead, so a sequence cut off at the end of the text is
        // refused and not read past.
        if (i + len > n) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<std::uint8_t>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Over-long forms, surrogates and values past the last code point are not UTF-8.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

} // namespace game
