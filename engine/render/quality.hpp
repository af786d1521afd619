#pragma once
// The graphics quality settings: the level (named in the project table), a pipeline asset per level,
// the default pipeline, and the device's HDR support. The level lives in memory across scenes; the
// engine keeps its own copy under the preference key "engine.quality".
#include <memory>
#include <string>
#include <vector>

#include "engine/app/module.hpp"

namespace engine {

class Application;
class Preferences;
class RenderPipeline;

class Quality : public Module {
public:
    static constexpr const char* preferenceKey = "engine.quality";

    explicit Quality(Application& app);

    int levelCount() const { return static_cast<int>(pipelines_.size()); }
    const std::vector<std::string>& levelNames() const { return names_; }
    int level() const { return level_; }
    // Out-of-range levels are clamped. Headless, the expensive changes only get remembered.
    void setLevel(int level, bool applyExpensive = true);
    bool lastApplyExpensive() const { return lastApplyExpensive_; }

    // Each level's pipeline asset; one named "<level name> Pipeline" exists from the start.
    std::shared_ptr<RenderPipeline> pipeline(int level) const;
    void setPipeline(int level, std::shared_ptr<RenderPipeline> pipeline);
    // The level's asset, else the default one.
    std::shared_ptr<RenderPipeline> currentPipeline() const;

    std::shared_ptr<RenderPipeline> defaultPipeline() const { return defaultPipeline_; }
    // Setting an asset other than the current one rebuilds the renderer (counted); none does not.
    void setDefaultPipeline(std::shared_ptr<RenderPipeline> pipeline);
    int pipelineRebuilds() const { return rebuilds_; }

    bool hdrRenderTextureSupported() const { return hdrSupported_; }
    void setHdrRenderTextureSupported(bool supported) { hdrSupported_ = supported; }

    // The store the level is saved in: reading the level from it at once (default 0). Until one is
    // given, saveLevel() only warns. The store must outlive this service or be detached with nullptr.
    void usePreferences(Preferences* preferences);
    // Writes the level under the engine's key and saves the store; false when there is none or it failed.
    bool saveLevel();

private:
    void apply(int level);

    Application& app_;
    std::vector<std::string> names_;
    std::vector<std::shared_ptr<RenderPipeline>> pipelines_;
    std::shared_ptr<RenderPipeline> defaultPipeline_;
    Preferences* preferences_ = nullptr;
    int level_ = 0;
    int rebuilds_ = 0;
    bool lastApplyExpensive_ = true;
    bool hdrSupported_ = true;
};

} // namespace engine
