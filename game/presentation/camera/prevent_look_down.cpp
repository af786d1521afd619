/*
 * Holds a ban on looking down in two places, the camera script and the global game state, for as
 * long as the hero is inside the zone.
 */
#include "game/presentation/camera/prevent_look_down.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/presentation/camera/camera_script.hpp"

namespace game {

void PreventLookDown::describe(engine::TypeBuilder<PreventLookDown>& t) {
    t.field("cameraScript", &PreventLookDown::cameraScript);
}

void PreventLookDown::begin() {
    if (!cameraScript) cameraScript = world().findFirst<CameraScript>();
}

// Renewing the ban on each stay call also serves overlapping zones: leaving one lifts it, and the
// next call from the other restores it.
void PreventLookDown::triggerStay(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    if (cameraScript) cameraScript->canLookDown = false;
    GlobalVarsInGame::canLookDown = false;
}

void PreventLookDown::triggerEnd(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    if (cameraScript) cameraScript->canLookDown = true;
    GlobalVarsInGame::canLookDown = true;
}

} // namespace game
