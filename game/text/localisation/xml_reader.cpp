/*
 * Maps a language code to its file, reads that file into a fresh table and publishes the table
 * only if it could be read.
 */
#include "game/text/localisation/xml_reader.hpp"

#include "engine/core/log.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

void XMLReader::describe(engine::TypeBuilder<XMLReader>& t) {
    t.field("CurrentLanguage", &XMLReader::CurrentLanguage).method("OpenXML", &XMLReader::openByName);
}

void XMLReader::wake() {
    // Only the code is taken over here; no table exists until OpenXML is called.
    CurrentLanguage = GlobalVarsInGame::lang;
}

XMLReader::Language XMLReader::languageFor(const std::optional<std::string>& code) {
    if (code == "ZHO") return {"Lang/ZHO", "Chinese"};
    if (code == "ENG") return {"Lang/ENG", "English"};
    if (code == "ESP") return {"Lang/ESP", "Espanol"};
    // Also reached by an empty optional, which equals none of the codes, and by unknown ones:
    // "FRA" reads Lang/CAT.
    return {"Lang/CAT", "Catalan"};
}

bool XMLReader::isLanguageCode(std::string_view code) {
    return code == "ENG" || code == "ESP" || code == "CAT" || code == "ZHO";
}

void XMLReader::openByName(const std::string& Language) {
    OpenXML(Language);
}

void XMLReader::OpenXML(const std::optional<std::string>& Language) {
    // The old table is let go before the new file is read, so after a failure lookups find no
    // reader and Translate leaves its text alone.
    langReader.reset();
    opened = false;
    CurrentLanguage.reset();

    const XMLReader::Language file = languageFor(Language);
    auto reader = std::make_shared<LanguageReader>(file.resource, file.element, false);
    if (!reader->readable()) {
        engine::log::error("Language " + Language.value_or("(none)") + " not opened: its file '" + file.resource +
                           "' is missing or broken; the texts stay as they are");
        return;
    }
    langReader = reader;
    CurrentLanguage = Language;
    // Also true for a readable file that lacks the language element; its table is then empty.
    opened = true;
    engine::log::info("Language " + Language.value_or("(none)") + " opened from " + file.resource + " (" +
                      std::to_string(reader->XML_Strings.size()) + " texts)");
    startRoutine(clearUpdate(reader));
}

// The routine shares ownership of its own reader, so opening another language during the wait
// neither frees this one nor clears the flag of the new one.
engine::Routine XMLReader::clearUpdate(std::shared_ptr<LanguageReader> reader) {
    co_await engine::waitGame(0.01);
    reader->update = false;
}

} // namespace game
