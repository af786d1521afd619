/*
 * Checks liveness first, so the canvas is consulted only for live text.
 */
#include "engine/ui/text_view.hpp"

#include "engine/ui/canvas.hpp"

namespace engine {

bool TextView::shown() const {
    return live() && Canvas::widgetShown(object());
}

} // namespace engine
