/*
 * A collider tagged PlayerOne entering the trigger enables or disables the target's shape
 * renderer, as hideTop says. Nothing is undone on leaving, so the layer keeps that state until
 * something else changes it.
 */
#include "game/presentation/graphics/show_top_here.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/shape_view.hpp"

namespace game {

void showTOPHere::describe(engine::TypeBuilder<showTOPHere>& t) {
    t.field("topToShow", &showTOPHere::topToShow).field("hideTop", &showTOPHere::hideTop);
}

void showTOPHere::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne") || !topToShow) return;
    auto* shape = topToShow->get<engine::ShapeView>();
    if (!shape) {
        engine::log::error("showTOPHere on '" + object().path() + "': '" + topToShow->name() +
                           "' has no shape renderer");
        return;
    }
    // Only the renderer is switched; the object itself stays active.
    shape->setEnabled(!hideTop);
    engine::log::info(std::string("top layer '") + topToShow->name() + (hideTop ? "' hidden" : "' shown"));
}

} // namespace game
