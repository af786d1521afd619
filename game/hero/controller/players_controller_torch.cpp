// The hero's lights as the night sees them: his torch, his lamp, or a light zone he stands in.
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

using G = GlobalVarsInGame;

bool PlayersController::HeroIsLit() {
    return G::torchIsOn || G::lampIsOn || G::playerIsIlluminated;
}

} // namespace game
