#include "game/level/water_night/water_view_detector.hpp"

#include "engine/core/object.hpp"

namespace game {

void WaterViewDetector::describe(engine::TypeBuilder<WaterViewDetector>& t) {
    t.field("visibleGO", &WaterViewDetector::visibleGO);
}

// At teardown the shown object may already be gone: that is no failure.
void WaterViewDetector::becameVisible() {
    if (visibleGO) visibleGO->setOwnActive(true);
}

void WaterViewDetector::becameInvisible() {
    if (visibleGO) visibleGO->setOwnActive(false);
}

} // namespace game
