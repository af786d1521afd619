#include "game/menus/screens/restore_scale_btns.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"

namespace game {

void RestoreScaleBtns::describe(engine::TypeBuilder<RestoreScaleBtns>&) {}

void RestoreScaleBtns::onDisable() {
    // The object may be going inactive right now, so a widget counts as active when it is switched on itself.
    for (engine::Button* b : object().findAllInChildren<engine::Button>(true))
        if (b->object().ownActive()) b->object().setLocalScale({1, 1, 1});
    for (engine::Slider* s : object().findAllInChildren<engine::Slider>(true))
        if (s->object().ownActive()) s->object().setLocalScale({1, 1, 1});
}

} // namespace game
