#pragma once
// The scene's language table: opening a language reads its file into a new table. The language codes
// are a fixed list; every other value, none included, reads the Catalan file.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "game/text/localisation/language_reader.hpp"

namespace game {

class XMLReader : public engine::Component {
public:
    struct Language {
        const char* resource; // the text resource of its file
        const char* element;  // its element in that file
    };

    bool opened = false;
    std::optional<std::string> CurrentLanguage;
    std::shared_ptr<LanguageReader> langReader;

    static void describe(engine::TypeBuilder<XMLReader>& t);

    void wake() override;

    // Reads the file of the code. A missing or broken file leaves no table (opened false).
    void OpenXML(const std::optional<std::string>& Language);

    // The file and element of a code; anything but the four codes gives Catalan.
    static Language languageFor(const std::optional<std::string>& code);
    // One of "ENG", "ESP", "CAT", "ZHO".
    static bool isLanguageCode(std::string_view code);

private:
    // The same, for bindings in the scene data.
    void openByName(const std::string& Language);
    engine::Routine clearUpdate(std::shared_ptr<LanguageReader> reader);
};

} // namespace game
