/*
 * Entering the state looks up the scene's GameManager afresh and passes it the outcome,
 * RebootLvl() or GameOver(), chosen by easyMode; without a manager it logs an error and changes
 * nothing.
 */
#include "game/hero/body/die_exit_reboot_lvl.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

void DieExitRebootLvl::enter(engine::StateContext& ctx) {
    auto manager = ctx.object.world().findFirst<GameManager>();
    if (!manager) {
        engine::log::error("DieExitRebootLvl: no GameManager in the scene");
        return;
    }
    if (GlobalVarsInGame::easyMode)
        manager->RebootLvl();
    else
        manager->GameOver();
}

} // namespace game
