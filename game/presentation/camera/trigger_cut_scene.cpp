/*
 * Passes the hero's entry into the zone on to the cut scene controller, after giving the state
 * camera this zone's blend time.
 */
#include "game/presentation/camera/trigger_cut_scene.hpp"

#include "engine/camera/state_camera.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/presentation/camera/state_driven_camera_controller.hpp"

namespace game {

void TriggerCutScene::describe(engine::TypeBuilder<TriggerCutScene>& t) {
    t.field("stateDrivenCameraController", &TriggerCutScene::stateDrivenCameraController)
        .field("targetCutScene", &TriggerCutScene::targetCutScene)
        .field("showOnce", &TriggerCutScene::showOnce)
        .field("alreadyShown", &TriggerCutScene::alreadyShown)
        .field("blendTime", &TriggerCutScene::blendTime);
}

// The controller can be set in the scene data and is searched for only when empty, whereas the
// state camera is always taken from the world.
void TriggerCutScene::begin() {
    if (!stateDrivenCameraController) stateDrivenCameraController = world().findFirst<StateDrivenCameraController>();
    stateDrivenCamera = world().findFirst<engine::StateCamera>();
}

void TriggerCutScene::triggerBegin(engine::Collider& other) {
    if (!other.object().hasTag("PlayerOne")) return;
    if (showOnce && alreadyShown) return;
    alreadyShown = true;
    // Set before the state is raised, so that the new time is in place when the view changes. It
    // stays on the camera afterwards.
    if (stateDrivenCamera) stateDrivenCamera->defaultBlend = blendTime;
    if (stateDrivenCameraController) stateDrivenCameraController->ShowCutScene(targetCutScene);
}

} // namespace game
