#include "game/presentation/graphics/refresh_pipeline.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/render_pipeline.hpp"

namespace game {

namespace {
// The kind of pipeline the game renders with.
constexpr const char* kPipelineKind = "2D";
} // namespace

void RefreshPipeline::describe(engine::TypeBuilder<RefreshPipeline>& t) {
    t.method("RefreshCurrentPipeline", &RefreshPipeline::RefreshCurrentPipeline);
}

void RefreshPipeline::RefreshCurrentPipeline() {
    auto& quality = app().module<engine::Quality>();
    std::shared_ptr<engine::RenderPipeline> asset = quality.defaultPipeline();
    if (!asset || asset->type() != kPipelineKind) {
        engine::log::error("RefreshPipeline: no 2D pipeline asset is active");
        return;
    }
    engine::log::info("RefreshPipeline: pipeline asset '" + asset->name() + "'");
    // Our scenes carry no post-processing layer of their own: the volumes follow the rebuilt renderer.
    quality.setDefaultPipeline(nullptr);
    quality.setDefaultPipeline(asset);
    engine::log::info("Pipeline and Renderer refreshed, Post-Processing re-enabled.");
}

} // namespace game
