/*
 * Holds back the moving wall while the hero is dead. Each frame checks the hero and calls
 * RestoreWall, which stops the wall and then ignores further calls until a routine clears
 * restoredWall. Putting the wall back at its start is a separate step, RestoreWallPosNow, which
 * the frame check does not take.
 */
#include "game/flow/chain/map08_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/chases/moving_wall_to_right.hpp"
#include "game/presentation/camera/shake_camera_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// The wall is stopped at most once in this time while the hero stays dead.
constexpr double kStopSpacing = 1.0;
} // namespace

void Map08Manager::describe(engine::TypeBuilder<Map08Manager>& t) {
    using M = Map08Manager;
    t.field("shakeInterval", &M::shakeInterval)
        .field("movingWall", &M::movingWall)
        .field("audioSource", &M::audioSource)
        .field("wallMovingSound", &M::wallMovingSound);
    t.method("RestoreWall", &M::RestoreWall)
        .method("RestoreWallPosNow", &M::RestoreWallPosNow)
        .method("CameraShaker", &M::CameraShaker)
        .method("RestoreDeadAlready", &M::RestoreDeadAlready);
}

void Map08Manager::begin() {
    if (movingWall) originalWallPos = movingWall->object().position().xy();
    playersController = world().findFirst<PlayersController>();
    ImpulseSource = get<engine::ShakeEmitter>();
    G::statueForbbiden = false;
}

void Map08Manager::frame() {
    // Keeps searching until the hero's controller is found, since it may be absent when begin
    // runs.
    if (!playersController) playersController = world().findFirst<PlayersController>();
    if (playersController && playersController->isDead) RestoreWall();
}

void Map08Manager::RestoreWall() {
    // The frame check calls this on every frame of the hero's death, so this guard keeps the stop
    // and its log line from repeating each time.
    if (restoredWall) return;
    restoredWall = true;
    if (movingWall) {
        movingWall->StopMovingWall();
        engine::log::info("The hero is dead: the wall stops and goes back");
    }
    // Started even when there is no wall; otherwise restoredWall would stay set and block later
    // calls for good.
    startRoutine(ClearRestoredWall());
}

engine::Routine Map08Manager::ClearRestoredWall() {
    co_await engine::waitGame(kStopSpacing);
    // If the hero is still dead by now, the next frame stops the wall once more.
    restoredWall = false;
}

// Does not look at restoredWall, so it works during the pause after a stop as well.
void Map08Manager::RestoreWallPosNow() {
    if (!movingWall) return;
    movingWall->RestoreWallPosNow();
    engine::log::info("The wall is back at its start");
}

void Map08Manager::CameraShaker() {
    // One frame's time is taken off per call, so this expects a single call each frame; two calls
    // would halve the interval.
    shakeTimer -= static_cast<float>(world().clock().frameDt());
    if (shakeTimer > 0) return;
    if (ShakeCameraManager::instance) ShakeCameraManager::instance->CameraShake(ImpulseSource.get());
    shakeTimer = shakeInterval;
}

void Map08Manager::RestoreDeadAlready() {
    deadAlready = false;
}

} // namespace game
