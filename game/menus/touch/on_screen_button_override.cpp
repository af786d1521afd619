/*
 * Refreshes the touch area from the widget before each pointer event and then lets TouchButton
 * decide what the event means. The area is worked out per event, so a moved layout or a hidden
 * canvas counts from the next event on.
 */
#include "game/menus/touch/on_screen_button_override.hpp"

#include <string>

#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_placement.hpp"

namespace game {

void OnScreenButtonOverride::describe(engine::TypeBuilder<OnScreenButtonOverride>& t) {
    t.field<std::string>("controlPath", &OnScreenButtonOverride::controlPath);
}

// Climbs from this object to the nearest canvas and takes its shown state; canvases further up are
// not asked, and with no canvas at all the button counts as shown.
void OnScreenButtonOverride::followWidget() {
    bool shown = true;
    for (engine::Object* o = &object(); o; o = o->parent())
        if (auto* canvas = o->get<engine::Canvas>()) {
            shown = canvas->shown();
            break;
        }
    auto* rect = get<engine::RectPlacement>();
    if (!shown || !rect || !object().activeInTree()) {
        size = {-1, -1}; // holds no point
        return;
    }
    const engine::Rect r = rect->screenRect();
    screenPosition = r.centre();
    size = r.size();
}

void OnScreenButtonOverride::pointerDownAt(int pointerId, engine::Vec2 position) {
    followWidget();
    TouchButton::pointerDownAt(pointerId, position);
}

void OnScreenButtonOverride::pointerMoveTo(int pointerId, engine::Vec2 position) {
    followWidget();
    TouchButton::pointerMoveTo(pointerId, position);
}

void OnScreenButtonOverride::pointerUpAt(int pointerId, engine::Vec2 position) {
    followWidget();
    TouchButton::pointerUpAt(pointerId, position);
}

} // namespace game
