/*
 * Ends what PopUp::RevealPopUp() began: the closing state plays the same "showPopUp" sound on
 * entry, and on exit releases the pause and the flag.
 */
#include "game/menus/screens/pop_up_close_time_scale.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

void PopUpCloseTimeScale::enter(engine::StateContext& ctx) {
    if (auto sounds = ctx.object.world().findFirst<SoundManager>()) sounds->Play("showPopUp", false);
}

void PopUpCloseTimeScale::exit(engine::StateContext& ctx) {
    engine::World& world = ctx.object.world();
    if (auto manager = world.findFirst<GameManager>()) manager->UnpauseTime();
    GlobalVarsInGame::popUpOpened = false;
    engine::log::info("hint pop-up closed");
    // The box is found by its object name, so renaming it would leave it switched on after
    // closing.
    if (engine::Object* box = world.findByName("PopUpBox")) box->setOwnActive(false);
}

} // namespace game
