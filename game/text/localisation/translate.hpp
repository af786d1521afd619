#pragma once
// A text object that shows a fixed text: it names the text by its key and writes the current language's
// text, with the font that suits the language, into its text component.
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class XMLReader;

class Translate : public engine::Component {
public:
    std::string msgParam;
    engine::Ref<XMLReader> xmlReader;
    // The font for every language but Chinese; the default font when unset.
    std::optional<std::string> font;
    std::string translatedMsg;

    static void describe(engine::TypeBuilder<Translate>& t);

    void onEnable() override;
    void begin() override;

    // Applies the font and the text of msgParam. Without a table or a key it changes no text, silently.
    void GetTxt();

private:
    void findReader();
};

} // namespace game
