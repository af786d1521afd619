/*
 * Runs a cut scene as a chain of three steps: ShowCutScene raises the camera state and takes the
 * input, a delayed RestoreCameraPlayer lowers the state and returns the view, and a delayed
 * restoreControls returns the input. The steps share cutSceneName, because the delayed calls carry
 * no argument. The boss pair uses the same camera states without timers, so its caller has to end
 * what it began.
 */
#include "game/presentation/camera/state_driven_camera_controller.hpp"

#include "engine/camera/follow_camera.hpp"
#include "engine/camera/state_camera.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/presentation/camera/camera_script.hpp"

namespace game {

void StateDrivenCameraController::describe(engine::TypeBuilder<StateDrivenCameraController>& t) {
    t.field("animCam", &StateDrivenCameraController::animCam)
        .field("cameraScript", &StateDrivenCameraController::cameraScript)
        .field("vcam", &StateDrivenCameraController::vcam)
        .field("playersController", &StateDrivenCameraController::playersController);
    // RestoreCameraPlayer and restoreControls are also called by name through callLater, so
    // renaming either means changing the string there as well.
    t.method("ShowCutScene", &StateDrivenCameraController::ShowCutScene)
        .method("RestoreCameraPlayer", &StateDrivenCameraController::RestoreCameraPlayer)
        .method("restoreControls", &StateDrivenCameraController::restoreControls)
        .method("StatenCamBoss", &StateDrivenCameraController::StatenCamBoss)
        .method("RestoreStatenCamBoss", &StateDrivenCameraController::RestoreStatenCamBoss);
}

void StateDrivenCameraController::begin() {
    findMissing();
}

void StateDrivenCameraController::findMissing() {
    if (!playersController) playersController = world().findFirst<PlayersController>();
    if (!animCam) animCam = get<engine::StateCamera>();
    if (!cameraScript) cameraScript = world().findFirst<CameraScript>();
    if (!vcam && cameraScript) vcam = cameraScript->vcam;
}

void StateDrivenCameraController::ShowCutScene(const std::string& targetCutScene) {
    findMissing();
    cutSceneName = targetCutScene;
    // Raised before the targets are cleared, so that CameraScript does not put the hero back as
    // the target while the cut scene shows.
    if (cameraScript) cameraScript->freeCamera = true;
    if (vcam) {
        vcam->clearTarget();
        vcam->clearAimTarget();
    }
    if (animCam)
        animCam->setBool(targetCutScene, true);
    else
        engine::log::error("StateDrivenCameraController: no state-driven camera to show '" + targetCutScene + "'");
    engine::log::info("Cut scene '" + targetCutScene + "' starts");
    // Queued even when there is no state camera, because the input taken below comes back only
    // through this chain.
    callLater("RestoreCameraPlayer", showSeconds);
    if (playersController) playersController->DisableInGameInputButMenus();
}

void StateDrivenCameraController::RestoreCameraPlayer() {
    findMissing();
    if (animCam) animCam->setBool(cutSceneName, false);
    if (cameraScript) {
        // Lowering the flag is not enough: CameraScript sets a target by itself only after losing
        // the hero, so both cleared targets have to be given back here.
        cameraScript->freeCamera = false;
        cameraScript->RestoreCameraFollow();
    }
    engine::log::info("Cut scene '" + cutSceneName + "' returns to the hero");
    // Counted from here, so the input returns 4 s after the cut scene began.
    callLater("restoreControls", controlsBackSeconds);
}

void StateDrivenCameraController::restoreControls() {
    if (!playersController) playersController = world().findFirst<PlayersController>();
    if (playersController) playersController->EnableInGameInputAfterMenus();
    engine::log::info("Cut scene '" + cutSceneName + "' over: the controls are back");
}

// The follow targets and the input stay as they are; only the state and the free camera flag
// change.
void StateDrivenCameraController::StatenCamBoss(const std::string& targetCutScene) {
    findMissing();
    cutSceneName = targetCutScene;
    if (cameraScript) cameraScript->freeCamera = true;
    if (animCam) animCam->setBool(targetCutScene, true);
}

void StateDrivenCameraController::RestoreStatenCamBoss(const std::string& targetCutScene) {
    findMissing();
    cutSceneName = targetCutScene;
    // The state lowered is the one named by the caller, not the one remembered, so it must be the
    // name given to StatenCamBoss.
    if (animCam) animCam->setBool(targetCutScene, false);
    if (cameraScript) cameraScript->freeCamera = false;
}

} // namespace game
