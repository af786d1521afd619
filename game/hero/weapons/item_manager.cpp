/*
 * Completes ItemMenu for the list form of the menu, leaving the closing to PlayersController.
 */
#include "game/hero/weapons/item_manager.hpp"

#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

void ItemManager::describe(engine::TypeBuilder<ItemManager>& t) {
    describeMenu(t);
}

void ItemManager::Exit() {
    // Looks for the controller itself, so Exit does not depend on FindParts having found it.
    if (!playersController) playersController = world().findFirst<PlayersController>();
    if (playersController) playersController->DisableMenuItems();
}

} // namespace game
