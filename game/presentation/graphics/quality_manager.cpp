/*
 * On Android, wake drives the other graphics components through a fixed sequence, and on other
 * platforms it returns at once. A missing helper is logged and the remaining steps still run.
 */
#include "game/presentation/graphics/quality_manager.hpp"

#include "engine/app/application.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/quality.hpp"
#include "game/presentation/graphics/refresh_pipeline.hpp"
#include "game/presentation/graphics/toggle_quorl_hdr.hpp"

namespace game {

void QualityManager::describe(engine::TypeBuilder<QualityManager>& t) {
    t.field("refreshPipeline", &QualityManager::refreshPipeline)
        .field("toggleQuorlHDR", &QualityManager::toggleQuorlHDR);
    t.method("ForceScreenRefresh", &QualityManager::ForceScreenRefresh)
        .method("SimulateTouchInput", &QualityManager::SimulateTouchInput);
}

void QualityManager::wake() {
    if (app().platform().kind != engine::PlatformKind::Android) return;
    // The level has to change first: SetHDR writes to the pipeline asset of whatever level is
    // current when it is called.
    app().module<engine::Quality>().setLevel(0, true);
    if (refreshPipeline)
        refreshPipeline->RefreshCurrentPipeline();
    else
        engine::log::error("QualityManager: refreshPipeline is not set");
    if (toggleQuorlHDR)
        toggleQuorlHDR->SetHDR(false);
    else
        engine::log::error("QualityManager: toggleQuorlHDR is not set");
    // Comes after the pipeline and HDR steps so that the main camera draws with their results.
    ForceScreenRefresh();
    SimulateTouchInput();
    // The call is made by name, so this string has to stay equal to the one registered in
    // describe.
    callLater("SimulateTouchInput", kSecondTouchSwitch);
}

void QualityManager::ForceScreenRefresh() {
    // The screen is cleared to transparent black; headless there is nothing else to clear.
    if (engine::Camera* camera = app().module<engine::CameraDriver>().mainCamera()) camera->renderNow();
}

void QualityManager::SimulateTouchInput() {
    app().module<engine::Input>().setTouchesActAsPointer(true);
}

} // namespace game
