#pragma once
// The logo scene's language start: the language of the run is settled here and its texts are read.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class XMLReader;
class LanguageController;

class LogoLoadLang : public engine::Component {
public:
    // The language when none was stored (or the stored one is not a language of the game).
    std::string currentLang = "ENG";
    engine::Ref<XMLReader> xmlreader;
    engine::Ref<LanguageController> langC;

    static void describe(engine::TypeBuilder<LogoLoadLang>& t);

    void begin() override;
    void LangStart();
};

} // namespace game
