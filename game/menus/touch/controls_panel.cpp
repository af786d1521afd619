/*
 * Ties a panel's enabled state to one global flag, which PersonalizeControls reads to keep the
 * touch controls hidden; BtnSave calls PauseBtn first, then deactivates the panel's own object.
 */
#include "game/menus/touch/controls_panel.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

void ControlsPanel::onEnable() {
    GlobalVarsInGame::settingControlCanvasOpened = true;
    gM = world().findFirst<GameManager>();
}

void ControlsPanel::onDisable() {
    GlobalVarsInGame::settingControlCanvasOpened = false;
}

void ControlsPanel::BtnSave() {
    if (gM) gM->PauseBtn();
    object().setOwnActive(false);
}

} // namespace game
