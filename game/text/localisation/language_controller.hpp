#pragma once
// The language menu: its four buttons switch the language, store the choice and refresh the texts.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class XMLReader;

class LanguageController : public engine::Component {
public:
    engine::Ref<XMLReader> xmlreader;

    static void describe(engine::TypeBuilder<LanguageController>& t);

    // Every translated text whose object is active looks its text up again.
    void UpdateTxts();

    void btnENG() { switchTo("ENG"); }
    void btnESP() { switchTo("ESP"); }
    void btnCAT() { switchTo("CAT"); }
    void btnZHO() { switchTo("ZHO"); }

private:
    void switchTo(const std::string& code);
};

} // namespace game
