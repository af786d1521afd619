/*
 * Keeps the current quality level, the pipeline for each level and the default pipeline. Level
 * changes go through apply(), which writes the level here and to the platform so that the two
 * agree. The preference store is optional: usePreferences() loads a level from it, and only
 * saveLevel() writes one back.
 */
#include "engine/render/quality.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/project.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/storage/preferences.hpp"

namespace engine {

Quality::Quality(Application& app) : app_(app), names_(Project::current().qualityLevels) {
    // At least one level must exist: front() needs an element, and std::clamp needs an upper bound
    // not below 0.
    if (names_.empty()) names_ = {"Default"};
    for (const std::string& n : names_)
        pipelines_.push_back(std::make_shared<RenderPipeline>(n + " Pipeline"));
    defaultPipeline_ = pipelines_.front();
    apply(std::clamp(app.platform().qualityLevel, 0, levelCount() - 1));
}

void Quality::apply(int level) {
    level_ = level;
    app_.platform().qualityLevel = level;
}

void Quality::setLevel(int level, bool applyExpensive) {
    // With three levels, a request for 7 becomes 2 and is logged.
    int clamped = std::clamp(level, 0, levelCount() - 1);
    if (clamped != level)
        log::warning("Quality level " + std::to_string(level) + " out of range; " + std::to_string(clamped) + " used");
    lastApplyExpensive_ = applyExpensive;
    apply(clamped);
}

std::shared_ptr<RenderPipeline> Quality::pipeline(int level) const {
    return level >= 0 && level < levelCount() ? pipelines_[static_cast<size_t>(level)] : nullptr;
}

void Quality::setPipeline(int level, std::shared_ptr<RenderPipeline> p) {
    if (level < 0 || level >= levelCount()) {
        log::error("Quality level " + std::to_string(level) + " does not exist; pipeline not set");
        return;
    }
    pipelines_[static_cast<size_t>(level)] = std::move(p);
}

std::shared_ptr<RenderPipeline> Quality::currentPipeline() const {
    auto p = pipeline(level_);
    // A level's pipeline is null after setPipeline() was given none, and the default then stands
    // in.
    return p ? p : defaultPipeline_;
}

void Quality::setDefaultPipeline(std::shared_ptr<RenderPipeline> p) {
    // Compared before the move, while p still holds the new asset.
    if (p && p != defaultPipeline_) ++rebuilds_;
    defaultPipeline_ = std::move(p);
}

void Quality::usePreferences(Preferences* preferences) {
    preferences_ = preferences;
    if (!preferences_) return;
    int stored = preferences_->readInt(preferenceKey, 0);
    if (stored < 0 || stored >= levelCount()) {
        log::warning("Stored quality level " + std::to_string(stored) + " out of range; 0 used");
        // A bad stored level goes to 0, not to the nearest level as in setLevel(); the store keeps
        // its old value until saveLevel().
        stored = 0;
    }
    apply(stored);
}

bool Quality::saveLevel() {
    if (!preferences_) {
        log::warning("Quality level not saved: no preferences store");
        return false;
    }
    preferences_->writeInt(preferenceKey, level_);
    return preferences_->save();
}

} // namespace engine
