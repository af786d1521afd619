/*
 * Drives the hint box: begin() collects its parts and wires the close button, PopUp() fills and
 * opens it, and ClosePopUp() starts the closing animation. PopUpLogic calls in with the text and
 * font.
 */
#include "game/menus/screens/pop_up_system.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_view.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/menus/screens/pop_up_logic.hpp"

namespace game {

void PopUpSystem::describe(engine::TypeBuilder<PopUpSystem>& t) {
    t.field("popUpBox", &PopUpSystem::popUpBox)
        .field("animator", &PopUpSystem::animator)
        .field("popUpText", &PopUpSystem::popUpText)
        .field("btnPopUpClose", &PopUpSystem::btnPopUpClose)
        .method("ClosePopUp", &PopUpSystem::ClosePopUp);
}

void PopUpSystem::begin() {
    playersController = world().findFirst<PlayersController>();
    // The box is placed with the pause canvas; unset references are the box's own parts.
    if (!popUpBox)
        if (auto logic = world().findFirst<PopUpLogic>(true)) popUpBox = &logic->object();
    // Scenes without hints (the logo, the hub) have no box.
    if (!popUpBox) return;
    if (!popUpText) popUpText = popUpBox->findInChildren<engine::TextView>(true);
    if (!animator) animator = popUpBox->get<engine::StateAnimator>();
    if (!btnPopUpClose) btnPopUpClose = popUpBox->findInChildren<engine::Button>(true);
    if (btnPopUpClose) btnPopUpClose->clicked().add(*this, [this] { ClosePopUp(); });
}

void PopUpSystem::PopUp(const std::string& text, const std::string& font) {
    if (!popUpBox) {
        engine::log::error("PopUpSystem: popUpBox is not set");
        return;
    }
    // The box has to be switched on each time, since PopUpCloseTimeScale switches it off after
    // every closing.
    popUpBox->setOwnActive(true);
    if (popUpText) {
        popUpText->setText(text);
        if (!font.empty()) popUpText->setFont(font);
    }
    if (!animator) animator = popUpBox->get<engine::StateAnimator>();
    if (animator) animator->setTriggerParam("pop");
}

void PopUpSystem::ClosePopUp() {
    // Only the animation starts here. The box stays active and time stays paused until the closing
    // state is left.
    if (animator) animator->setTriggerParam("close");
}

} // namespace game
