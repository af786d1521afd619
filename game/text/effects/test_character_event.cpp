/*
 * Registers three parameterless methods by name, each passing a fixed index to change(), which
 * paints the background from the colour list.
 */
#include "game/text/effects/test_character_event.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image_view.hpp"

namespace game {

void TestCharacterEvent::describe(engine::TypeBuilder<TestCharacterEvent>& t) {
    t.field("background", &TestCharacterEvent::background)
        .field("colors", &TestCharacterEvent::colors)
        .method("ChangeColor0", &TestCharacterEvent::ChangeColor0)
        .method("ChangeColor1", &TestCharacterEvent::ChangeColor1)
        .method("ChangeColor2", &TestCharacterEvent::ChangeColor2);
}

void TestCharacterEvent::change(size_t index) {
    // Both are registered fields and may be unset or short: with two colours, ChangeColor2 logs an
    // error and the image keeps its colour.
    if (!background || index >= colors.size()) {
        engine::log::error("TestCharacterEvent on '" + object().path() + "': no background or no colour " +
                           std::to_string(index));
        return;
    }
    background->colour = colors[index];
}

} // namespace game
