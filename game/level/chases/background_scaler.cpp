/*
 * Widens the background in step with its parent, the wall. begin() records the starting scale and
 * positions, and frame() works out the stretch afresh from them, so no error builds up.
 */
#include "game/level/chases/background_scaler.hpp"

#include <algorithm>

#include "engine/core/object.hpp"

namespace game {

void BackgroundScaler::describe(engine::TypeBuilder<BackgroundScaler>& t) {
    t.field("maxScaleX", &BackgroundScaler::maxScaleX);
    t.method("ResetBackground", &BackgroundScaler::ResetBackground);
}

void BackgroundScaler::begin() {
    movingWall = object().parent();
    initialScale = object().localScale();
    initialPosition = object().localPosition();
    if (movingWall) wallInitalPos = movingWall->position().xy();
}

void BackgroundScaler::frame() {
    if (!movingWall) return;
    const float moved = movingWall->position().x - wallInitalPos.x;
    const float t = maxScaleX != 0 ? std::clamp(moved / maxScaleX, 0.0f, 1.0f) : 0.0f;
    // maxScaleX is both the travel for a full stretch and the final scale: from scale 1 with 15, a
    // wall moved 7.5 gives 8, shifted 7 left.
    const float scaleX = initialScale.x + (maxScaleX - initialScale.x) * t;
    object().setLocalScale({scaleX, initialScale.y, initialScale.z});
    object().setLocalPosition({initialPosition.x - (scaleX - initialScale.x), initialPosition.y, initialPosition.z});
}

void BackgroundScaler::ResetBackground() {
    object().setLocalScale(initialScale);
    object().setLocalPosition(initialPosition);
}

} // namespace game
