#pragma once
// One language's key-to-text table, read once from its language file.
#include <string>
#include <string_view>

#include "game/text/localisation/language_file.hpp"

namespace game {

class LanguageReader {
public:
    LanguageFile::Table XML_Strings;
    // Set once the table was filled; cleared shortly after each open by the reader component.
    bool update = false;

    // Fills the table from the text resource at xml, taking the entries of the element called language.
    // isLocal has no effect; the files are always project data.
    LanguageReader(const std::string& xml, const std::string& language, bool isLocal);
    // A reader of a file's text given directly.
    static LanguageReader fromText(std::string_view text, const std::string& language,
                                   std::string_view source = "language text");

    // The filling step; false when the resource is missing or broken (the table then stays empty).
    bool SetLocalLanguage(const std::string& xml, const std::string& language);
    // The key's text, or "" with an error when the table lacks the key.
    std::string getString(std::string_view _name) const;

    // The file was read and parsed (with or without its language element).
    bool readable() const { return readable_; }

private:
    LanguageReader() = default;
    bool fill(std::string_view text, const std::string& language, std::string_view source);
    bool readable_ = false;
};

} // namespace game
