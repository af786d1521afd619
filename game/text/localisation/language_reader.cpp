/*
 * Loads a language file from the project's resources, or takes its text directly, and keeps the
 * resulting table for lookups by key. Both ways end in fill, which alone sets the table and its
 * flags.
 */
#include "game/text/localisation/language_reader.hpp"

#include "engine/core/log.hpp"
#include "engine/data/data_module.hpp"

namespace game {

LanguageReader::LanguageReader(const std::string& xml, const std::string& language, bool /*isLocal*/) {
    SetLocalLanguage(xml, language);
}

LanguageReader LanguageReader::fromText(std::string_view text, const std::string& language, std::string_view source) {
    LanguageReader reader;
    reader.fill(text, language, source);
    return reader;
}

bool LanguageReader::SetLocalLanguage(const std::string& xml, const std::string& language) {
    // Everything is reset before loading, so a failed load leaves an empty table and not the
    // previous language's.
    XML_Strings.clear();
    update = false;
    readable_ = false;
    std::optional<std::string> text = engine::DataModule::currentResources().loadText(xml);
    if (!text) {
        engine::log::error("Language file '" + xml + "' could not be read");
        return false;
    }
    return fill(*text, language, xml);
}

bool LanguageReader::fill(std::string_view text, const std::string& language, std::string_view source) {
    std::optional<LanguageFile::Contents> contents = LanguageFile::read(text, language, source);
    if (!contents) return false;
    readable_ = true;
    XML_Strings = std::move(contents->table);
    // A file without the language element is readable but leaves update false and the table empty.
    update = contents->hasLanguage;
    return true;
}

std::string LanguageReader::getString(std::string_view _name) const {
    // The table's transparent comparison finds a string_view key without building a string.
    auto it = XML_Strings.find(_name);
    if (it != XML_Strings.end()) return it->second;
    engine::log::error("This string is not present in the XML file where you're reading: " + std::string(_name));
    return {};
}

} // namespace game
