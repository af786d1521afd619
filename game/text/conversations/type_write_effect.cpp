/*
 * Appends msg to the object's text from a routine that begin starts; an empty message starts
 * nothing.
 */
#include "game/text/conversations/type_write_effect.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text_component.hpp"

namespace game {

void TypeWriteEffect::describe(engine::TypeBuilder<TypeWriteEffect>& t) {
    t.field("msg", &TypeWriteEffect::msg).field("delay", &TypeWriteEffect::delay);
}

void TypeWriteEffect::begin() {
    if (msg.empty()) return;
    if (!get<engine::TextComponent>()) {
        engine::log::error("TypeWriteEffect on '" + object().path() + "': no text on the object");
        return;
    }
    startRoutine(typeText());
}

engine::Routine TypeWriteEffect::typeText() {
    // The message as it was when typing began; whole code points, so no character is ever split.
    const std::u32string chars = engine::decodeUtf8(msg);
    for (char32_t c : chars) {
        // Fetched anew for each character, as the text may vanish during a wait; typing then
        // stops.
        auto* text = get<engine::TextComponent>();
        if (!text) co_return;
        // Reads the text as it is now: from "A", the message "bc" gives "Ab", then "Abc".
        std::string shown = text->text();
        engine::appendUtf8(shown, c);
        text->setText(std::move(shown));
        co_await engine::waitGame(delay);
    }
}

} // namespace game
