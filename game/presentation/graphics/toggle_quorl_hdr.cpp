/*
 * SetHDR writes the flag on the pipeline asset of the current quality level and then has the main
 * camera render, so the change reaches the screen. The flag lives in that asset, not in this
 * component, and GetHDR reads it back from there. RefreshPostProcessing is a separate step that
 * SetHDR does not call.
 */
#include "game/presentation/graphics/toggle_quorl_hdr.hpp"

#include "engine/app/application.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/core/log.hpp"
#include "engine/render/post_effects.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_pipeline.hpp"

namespace game {

void ToggleQuorlHDR::describe(engine::TypeBuilder<ToggleQuorlHDR>& t) {
    t.field("postProcessingVolume", &ToggleQuorlHDR::postProcessingVolume);
    t.method("SetHDR", &ToggleQuorlHDR::SetHDR)
        .method("RefreshPostProcessing", &ToggleQuorlHDR::RefreshPostProcessing)
        .method("RefreshCamera", &ToggleQuorlHDR::RefreshCamera)
        .method("ClearRenderBuffers", &ToggleQuorlHDR::ClearRenderBuffers);
}

void ToggleQuorlHDR::SetHDR(bool enableHDR) {
    auto& quality = app().module<engine::Quality>();
    std::shared_ptr<engine::RenderPipeline> asset = quality.pipeline(quality.level());
    if (!asset) {
        engine::log::error("ToggleQuorlHDR: no pipeline asset found in the quality settings");
        return;
    }
    // Set before the two renders below, which would otherwise still draw with the old flag.
    asset->hdr = enableHDR;
    RefreshCamera();
    ClearRenderBuffers();
    engine::log::info(std::string("HDR set to: ") + (enableHDR ? "True" : "False"));
}

// Looks the asset up afresh, so after a level change the answer is that of the new level's asset.
// With no asset it is false.
bool ToggleQuorlHDR::GetHDR() const {
    const auto& quality = app().module<engine::Quality>();
    std::shared_ptr<engine::RenderPipeline> asset = quality.pipeline(quality.level());
    return asset && asset->hdr;
}

void ToggleQuorlHDR::RefreshPostProcessing(bool enableHDR) {
    if (!postProcessingVolume) return;
    // Bloom and colour adjustment are switched only where the volume has them; their other
    // settings are kept, so switching them back on restores the same look.
    if (postProcessingVolume->hasBloom) postProcessingVolume->bloomActive = enableHDR;
    if (postProcessingVolume->hasColorAdjustment) postProcessingVolume->colorAdjustmentActive = enableHDR;
    engine::log::info("Post-processing refreshed based on HDR status.");
}

void ToggleQuorlHDR::RefreshCamera() {
    // With no main camera this does nothing, and SetHDR still completes.
    if (engine::Camera* camera = app().module<engine::CameraDriver>().mainCamera()) camera->renderNow();
}

void ToggleQuorlHDR::ClearRenderBuffers() {
    // Headless, clearing to opaque black leaves nothing to see; the main camera renders once more.
    if (engine::Camera* camera = app().module<engine::CameraDriver>().mainCamera()) camera->renderNow();
}

} // namespace game
