/*
 * Maintains the shared flag torchKeepDry, which WaterScript reads before it wets the torch.
 * Entering and staying set it, leaving clears it, and colliders without the PlayerOne tag are
 * ignored.
 */
#include "game/level/water_night/keep_torch_dry_on_beam.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

void KeepTorchDryOnBeam::keepDry(engine::Collider& other, bool dry) {
    if (!other.object().hasTag("PlayerOne")) return;
    // Said once per change: the hero stays in the zone for many steps.
    if (G::torchKeepDry != dry) engine::log::info(dry ? "torchKeepDry: true" : "torchKeepDry: false");
    G::torchKeepDry = dry;
}

void KeepTorchDryOnBeam::triggerBegin(engine::Collider& other) {
    keepDry(other, true);
}

// Repeats the set on each step, so the flag comes back after the hero leaves one of two
// overlapping zones.
void KeepTorchDryOnBeam::triggerStay(engine::Collider& other) {
    keepDry(other, true);
}

void KeepTorchDryOnBeam::triggerEnd(engine::Collider& other) {
    keepDry(other, false);
}

} // namespace game
