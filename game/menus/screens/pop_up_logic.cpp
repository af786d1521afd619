/*
 * Relays a hint from a PopUp board to PopUpSystem::PopUp(), looking the system up afresh on each
 * call.
 */
#include "game/menus/screens/pop_up_logic.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/menus/screens/pop_up_system.hpp"

namespace game {

void PopUpLogic::describe(engine::TypeBuilder<PopUpLogic>& t) {}

void PopUpLogic::ShowPopUp(const std::string& currentTxt, const std::string& font) {
    auto manager = world().findFirst<GameManager>();
    // A missing GameManager and a missing PopUpSystem both end in the error below.
    PopUpSystem* system = manager ? manager->get<PopUpSystem>() : nullptr;
    if (!system) {
        engine::log::error("PopUpLogic: the GameManager object carries no PopUpSystem");
        return;
    }
    system->PopUp(currentTxt, font);
}

} // namespace game
