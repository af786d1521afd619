/*
 * Starts a countdown on contact, then has the controller schedule the platform's return and
 * switches the platform off. The trigger handlers share coroutineStarted, which keeps a second
 * countdown from starting while one runs. Once started, a countdown is not called off when the
 * hero or crate leaves.
 */
#include "game/level/platforms/p_disap.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/platforms/platform_controller.hpp"

namespace game {

void PDisap::describe(engine::TypeBuilder<PDisap>& t) {
    t.field("coroutineStarted", &PDisap::coroutineStarted);
}

void PDisap::begin() {
    platController = world().findFirst<PlatformController>();
    playerController = world().findFirst<PlayersController>();
}

bool PDisap::feetAtRest(const engine::Collider& other) {
    if (!other.object().hasTag("PlayerStrumper")) return false;
    // Looked up again in case begin found no controller.
    if (!playerController) playerController = world().findFirst<PlayersController>();
    return playerController && playerController->rB && playerController->rB->velocity().y == 0;
}

void PDisap::triggerBegin(engine::Collider& other) {
    if ((feetAtRest(other) || other.object().hasTag("MovingCrate")) && !coroutineStarted) startCountdown();
}

// Catches a hero who entered still falling, whom the entry test turned down. A crate counts only
// on entry.
void PDisap::triggerStay(engine::Collider& other) {
    if (feetAtRest(other) && !coroutineStarted) startCountdown();
}

void PDisap::startCountdown() {
    coroutineStarted = true;
    startRoutine(Countdown());
}

engine::Routine PDisap::Countdown() {
    co_await engine::waitGame(kVanishDelay);
    engine::Object* platform = object().parent();
    // Cleared before the platform goes, or the flag would still block a countdown when it comes
    // back. The early exits below also leave it ready for another try.
    coroutineStarted = false;
    if (!platform) co_return;
    if (!platController) platController = world().findFirst<PlatformController>();
    if (!platController) {
        // Nothing could bring it back: it stays.
        engine::log::error("PDisap: no PlatformController in the scene, '" + platform->name() + "' stays");
        co_return;
    }
    // The wait for its return runs on the controller: this routine ends with the platform.
    platController->ShowPlatform(engine::Ref<engine::Object>(platform));
    platform->setOwnActive(false);
}

} // namespace game
