/*
 * Switches the game's language in a fixed order: the global code, the stored preference, the
 * reader's table, then the texts on screen.
 */
#include "game/text/localisation/language_controller.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/text/localisation/translate.hpp"
#include "game/text/localisation/xml_reader.hpp"

namespace game {

using G = GlobalVarsInGame;

void LanguageController::describe(engine::TypeBuilder<LanguageController>& t) {
    t.field("xmlreader", &LanguageController::xmlreader)
        .method("UpdateTxts", &LanguageController::UpdateTxts)
        .method("btnENG", &LanguageController::btnENG)
        .method("btnESP", &LanguageController::btnESP)
        .method("btnCAT", &LanguageController::btnCAT)
        .method("btnZHO", &LanguageController::btnZHO);
}

void LanguageController::UpdateTxts() {
    for (Translate* text : world().findAll<Translate>())
        text->GetTxt();
}

void LanguageController::switchTo(const std::string& code) {
    // Choosing the current language again does nothing, not even a reload of its file.
    if (G::lang == code) return;
    // Set before the texts are refreshed, because Translate::GetTxt picks its font by this code.
    G::lang = code;
    engine::Preferences& prefs = app().prefs();
    prefs.writeString("currentLang", code);
    // Saved before the table is opened, so the choice is kept even when there is no reader or the
    // file fails to open.
    prefs.save();
    if (!xmlreader) {
        engine::log::error("LanguageController on '" + object().name() + "': no XMLReader set; texts not refreshed");
        return;
    }
    xmlreader->OpenXML(code);
    if (xmlreader->opened) UpdateTxts();
}

} // namespace game
