/*
 * Takes the focus for its button on start, then toggles the button's fade every half second
 * through the repeating Blink call.
 */
#include "game/menus/screens/blink_btn.hpp"

#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui.hpp"
#include "game/menus/screens/fade_canvas.hpp"

namespace game {

void BlinkBtn::describe(engine::TypeBuilder<BlinkBtn>& t) {
    t.method("Blink", &BlinkBtn::Blink);
}

void BlinkBtn::begin() {
    app().module<engine::Ui>().select(&object());
    if (auto* button = get<engine::Button>()) button->select();
    btnImg = get<FadeCanvas>();
    btnCGroup = get<engine::CanvasAlpha>();
    callRepeating("Blink", 0, 0.5);
}

void BlinkBtn::Blink() {
    if (!btnImg || !btnCGroup) return;
    // Anything but exactly 1 counts as hidden, so a fade caught midway is turned towards showing.
    if (btnCGroup->alpha != 1)
        btnImg->ShowUI();
    else
        btnImg->HideUI();
}

} // namespace game
