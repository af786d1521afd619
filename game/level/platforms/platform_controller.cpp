/*
 * Switches platforms back on after a wait and levels the tilted ones. ShowPlatform only starts the
 * routine, so its caller goes on while the delay runs.
 */
#include "game/level/platforms/platform_controller.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/level/platforms/platform_rot.hpp"

namespace game {

void PlatformController::describe(engine::TypeBuilder<PlatformController>& t) {
    t.method("ShowPlatform", &PlatformController::ShowPlatform);
}

void PlatformController::begin() {
    gM = world().findFirst<GameManager>();
}

void PlatformController::ShowPlatform(engine::Ref<engine::Object> platform) {
    startRoutine(ShowCourutine(std::move(platform)));
}

// The reference is taken by value so that it lives in the routine across the wait.
engine::Routine PlatformController::ShowCourutine(engine::Ref<engine::Object> platform) {
    co_await engine::waitGame(kShowDelay);
    try {
        platform->setOwnActive(true);
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
}

void PlatformController::RestorePlatformRot() {
    for (PlatformRot* rot : world().findAll<PlatformRot>()) {
        engine::Body* rb = rot->get<engine::Body>();
        if (!rb) continue;
        // Without this a levelled platform would go on turning; the constraints are left as they
        // are.
        rb->setAngularVelocity(0);
        rb->object().setRotation(engine::Quat::identity());
    }
}

} // namespace game
