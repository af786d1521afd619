/*
 * Looks up a text by its key in the scene's language table and hands it, with a fitting font, to
 * whichever component displays it. The reader is found on enable and again on begin; the lookup
 * itself runs on enable and whenever GetTxt is called.
 */
#include "game/text/localisation/translate.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text_component.hpp"
#include "engine/ui/text_view.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/text/conversations/speaker_manager.hpp"
#include "game/text/conversations/type_write_effect.hpp"
#include "game/text/localisation/xml_reader.hpp"

namespace game {

using G = GlobalVarsInGame;

void Translate::describe(engine::TypeBuilder<Translate>& t) {
    t.field("msgParam", &Translate::msgParam)
        .field("xmlReader", &Translate::xmlReader)
        .field("font", &Translate::font)
        .method("GetTxt", &Translate::GetTxt);
}

void Translate::onEnable() {
    findReader();
    // An object with a SpeakerManager does not look its text up on enable.
    if (!get<SpeakerManager>()) GetTxt();
}

void Translate::begin() {
    findReader();
}

void Translate::findReader() {
    if (auto manager = world().findFirst<GameManager>()) {
        xmlReader = manager->object().get<XMLReader>();
        return;
    }
    // Falls back to an object of that name; the reader becomes null if that fails too, which
    // GetTxt tolerates.
    engine::log::error("Translate on '" + object().name() + "': no GameManager in the scene");
    engine::Object* named = world().findByName("GameManager");
    xmlReader = named ? named->get<XMLReader>() : nullptr;
}

void Translate::GetTxt() {
    auto* text = get<engine::TextComponent>();
    if (G::lang == "ZHO") {
        if (text && G::defaultChinesefont) text->setFont(*G::defaultChinesefont);
    } else {
        // The default is stored in the field, so a later change of the default font does not reach
        // this text.
        if (!font) font = G::defaultFont;
        if (text && font) text->setFont(*font);
    }
    if (!xmlReader || !xmlReader->langReader || msgParam.empty()) return;
    translatedMsg = xmlReader->langReader->getString(msgParam);
    // With a SpeakerManager the text is only kept in translatedMsg and not displayed from here.
    if (get<SpeakerManager>()) return;
    if (auto* effect = get<TypeWriteEffect>()) {
        // The effect gets the message in place of the view, so the full text is not written to the
        // view here.
        effect->msg = translatedMsg;
    } else if (auto* view = get<engine::TextView>()) {
        view->setText(translatedMsg);
    }
}

} // namespace game
