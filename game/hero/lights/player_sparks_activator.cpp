/*
 * Compares each frame whether sparks are wanted with whether the emitter object is active, and
 * starts or fades it on a difference. Fading stops the emission at once but leaves the object
 * active until a delayed routine switches it off.
 */
#include "game/hero/lights/player_sparks_activator.hpp"

#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/lights/sparks_script.hpp"

namespace game {

using G = GlobalVarsInGame;

void PlayerSparksActivator::describe(engine::TypeBuilder<PlayerSparksActivator>& t) {
    using P = PlayerSparksActivator;
    t.field("whichCandleToSpark", &P::whichCandleToSpark)
        .field("istorch", &P::istorch)
        .field("alreadyDeactivated", &P::alreadyDeactivated);
    t.method("DeactivateSparks", &P::DeactivateSparks);
    // frame() starts the routine by this name, so the two strings must stay equal.
    t.routine("DelayedSparksTurnOff", &P::DelayedSparksTurnOff);
}

void PlayerSparksActivator::frame() {
    if (!whichCandleToSpark) return;
    // A torch must be lit, dry and in the hand; for the lamp its lit flag is enough.
    const bool wanted = istorch ? G::torchIsOn && !G::torchIsWet && G::holdingTorch : G::lampIsOn;
    engine::Object& emitter = *whichCandleToSpark;
    if (wanted && !emitter.ownActive()) {
        if (auto* sparks = emitter.get<SparksScript>()) sparks->TurnOnSparks();
        emitter.setOwnActive(true);
        alreadyDeactivated = false;
    } else if (!wanted && emitter.ownActive() && !alreadyDeactivated) {
        // The emitter stays active during the fade, so without this flag every frame of those
        // three seconds would start another routine.
        alreadyDeactivated = true;
        if (auto* sparks = emitter.get<SparksScript>()) sparks->TurnOffSparks();
        startRoutine("DelayedSparksTurnOff");
    }
}

void PlayerSparksActivator::DeactivateSparks() {
    if (whichCandleToSpark) whichCandleToSpark->setOwnActive(false);
}

engine::Routine PlayerSparksActivator::DelayedSparksTurnOff() {
    co_await engine::waitGame(kFadeSeconds);
    DeactivateSparks();
}

} // namespace game
