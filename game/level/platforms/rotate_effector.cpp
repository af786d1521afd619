/*
 * Lets the hero drop through a one-way platform: contact while he holds down turns the effector by
 * 180 degrees, and a routine turns it back after kFlipTime.
 */
#include "game/level/platforms/rotate_effector.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/one_way_platform.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

void RotateEffector::begin() {
    gM = world().findFirst<GameManager>();
    pC = world().findFirst<PlayersController>();
}

void RotateEffector::collisionBegin(const engine::Collision& col) {
    pressedThrough(col);
}

void RotateEffector::collisionStay(const engine::Collision& col) {
    // A hero already standing here when he presses down causes no new begin event, so the stay
    // event has to check too.
    pressedThrough(col);
}

void RotateEffector::pressedThrough(const engine::Collision& col) {
    if (!col.otherObject || !col.otherObject->hasTag("PlayerOne") || !pC || !(pC->yInput < 0)) return;
    auto* effector = get<engine::OneWayPlatform>();
    if (!effector) return;
    effector->setAngleOffset(180);
    startRoutine(FlipBack());
}

engine::Routine RotateEffector::FlipBack() {
    co_await engine::waitGame(kFlipTime);
    // Looked up again, as the component may have gone during the wait.
    if (auto* effector = get<engine::OneWayPlatform>()) effector->setAngleOffset(0);
}

} // namespace game
