/*
 * Raises the hero body's linear damping when he enters the trigger in the air, then clears it
 * through a delayed call to RestoreDrag(). The player reference set on entry tells that call whose
 * body to release.
 */
#include "game/level/ropes/ladder_drag.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

namespace {
constexpr float kBrakeDamping = 10;
constexpr double kBrakeSeconds = 0.1;
} // namespace

void LadderDrag::describe(engine::TypeBuilder<LadderDrag>& t) {
    t.method("RestoreDrag", &LadderDrag::RestoreDrag);
}

void LadderDrag::begin() {
    playersController = world().findFirst<PlayersController>();
}

void LadderDrag::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    if (!playersController) playersController = world().findFirst<PlayersController>();
    // A hero who walks in on the ground is not braked.
    if (!playersController || !playersController->isOnAir) return;
    engine::Ref<PlayerOneScript> hero = world().findFirst<PlayerOneScript>();
    if (!hero) return;
    player = &hero->object();
    if (auto* body = player->get<engine::Body>()) body->setLinearDamping(kBrakeDamping);
    callLater("RestoreDrag", kBrakeSeconds);
}

void LadderDrag::RestoreDrag() {
    // The braked body may be gone by now (a death in between).
    if (!player) return;
    // Damping goes to 0, not to a remembered value, so this suits a body whose normal damping is
    // 0.
    if (auto* body = player->get<engine::Body>()) body->setLinearDamping(0);
}

} // namespace game
