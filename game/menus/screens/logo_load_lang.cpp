/*
 * Settles G::lang, opens that language's texts and has the LanguageController refresh them. A
 * language already set in G::lang wins over the stored preference, which in turn wins over
 * currentLang.
 */
#include "game/menus/screens/logo_load_lang.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/text/localisation/language_controller.hpp"
#include "game/text/localisation/xml_reader.hpp"

namespace game {

using G = GlobalVarsInGame;

void LogoLoadLang::describe(engine::TypeBuilder<LogoLoadLang>& t) {
    t.field("currentLang", &LogoLoadLang::currentLang)
        .field("xmlreader", &LogoLoadLang::xmlreader)
        .field("langC", &LogoLoadLang::langC)
        .method("LangStart", &LogoLoadLang::LangStart);
}

void LogoLoadLang::begin() {
    LangStart();
}

void LogoLoadLang::LangStart() {
    // Once the language is set, a repeated LangStart() skips the preferences and only reads the
    // texts again.
    if (!G::lang) {
        // The stored code picks a file, so only the game's own codes are taken from it.
        std::string stored = app().prefs().readString("currentLang", currentLang);
        if (!XMLReader::isLanguageCode(stored)) {
            engine::log::warning("LogoLoadLang: unknown stored language '" + stored + "', using '" + currentLang + "'");
            // currentLang is used without a check of its own, so it must hold a valid code.
            stored = currentLang;
        }
        G::lang = stored;
    }
    if (!xmlreader) xmlreader = world().findFirst<XMLReader>();
    if (!langC) langC = world().findFirst<LanguageController>();
    if (!xmlreader) {
        engine::log::error("LogoLoadLang: no XMLReader in the scene; the texts stay as they are");
        return;
    }
    // The texts must be opened before UpdateTxts(), so that the refresh works with the chosen
    // language.
    xmlreader->OpenXML(G::lang);
    if (langC) langC->UpdateTxts();
}

} // namespace game
