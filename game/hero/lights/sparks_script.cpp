/*
 * Sets how many sparks the emitter gives off, recomputed every frame from the hero's speed and
 * whether he is swinging the torch. TurnOnSparks() and TurnOffSparks() gate this through
 * sparking_, and the references to hero and controller are looked up on first need and kept.
 */
#include "game/hero/lights/sparks_script.hpp"

#include "engine/physics/body.hpp"
#include "engine/render/particles.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

using G = GlobalVarsInGame;

void SparksScript::describe(engine::TypeBuilder<SparksScript>& t) {
    using S = SparksScript;
    t.field("calculateEmisisonsWithoutPlayer", &S::calculateEmisisonsWithoutPlayer)
        .field("particleSystem", &S::particleSystem)
        .field("player", &S::player);
    t.method("TurnOnSparks", &S::TurnOnSparks).method("TurnOffSparks", &S::TurnOffSparks);
}

void SparksScript::wake() {
    if (!particleSystem) particleSystem = get<engine::Particles>();
}

void SparksScript::TurnOnSparks() {
    sparking_ = true;
    if (!particleSystem) return;
    // Only a starting value: the next frame() replaces it with the computed rate.
    particleSystem->emissionRate = kIdleRate;
    particleSystem->looping = true;
}

void SparksScript::TurnOffSparks() {
    // Without clearing this, frame() would write a rate over the zero set below.
    sparking_ = false;
    if (!particleSystem) return;
    particleSystem->looping = false;
    particleSystem->emissionRate = 0;
}

void SparksScript::frame() {
    if (sparking_ && particleSystem) particleSystem->emissionRate = CalculateEmissionRate();
}

float SparksScript::speedSq() {
    if (!player)
        if (auto body = world().findFirst<PlayerOneScript>()) player = &body->object();
    if (!player) return 0;
    // Riding, the hero has no body of his own: the trolley's is the one that moves.
    engine::Body* body = nullptr;
    if (G::playerOnTrolley) {
        if (engine::Object* above = player->parent()) body = above->findInParents<engine::Body>();
    } else {
        body = player->get<engine::Body>();
    }
    // No body counts as standing still.
    return body ? body->speedSq() : 0;
}

float SparksScript::CalculateEmissionRate() {
    // Speed is compared squared, which spares a square root: velocity (3, 1) gives 10, which is
    // not above the limit, while (3, 2) gives 13 and so 50 particles. Speed is also tested before
    // the swing, so the swing rate applies only at or below the limit.
    if (!calculateEmisisonsWithoutPlayer && speedSq() > kRunningSpeedSq) return kRunningRate;
    if (!playersController) playersController = PlayersController::inst;
    return playersController && playersController->torchHitting ? kSwingRate : kIdleRate;
}

} // namespace game
