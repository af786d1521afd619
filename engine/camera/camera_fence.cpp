/*
 * Limits a view's centre to the outline's bounding box, each axis on its own.
 */
#include "engine/camera/camera_fence.hpp"

#include <algorithm>

namespace engine {
namespace {
// Keeps the centre half a view from both edges: a box from 0 to 10 and a half of 3 allow 3 to 7.
// The first test also stops std::clamp from getting a low bound above the high one.
float confineAxis(float centre, float half, float lo, float hi) {
    if (2 * half >= hi - lo) return (lo + hi) * 0.5f;
    return std::clamp(centre, lo + half, hi - half);
}
} // namespace

void CameraFence::describe(TypeBuilder<CameraFence>& t) {
    t.field("points", &CameraFence::points);
}

void CameraFence::setShape(Vec2 min, Vec2 max) {
    points = {min, {max.x, min.y}, max, {min.x, max.y}};
}

void CameraFence::setShape(std::vector<Vec2> outline) {
    points = std::move(outline);
}

Vec2 CameraFence::confine(Vec2 centre, Vec2 viewSize) const {
    if (!hasShape()) return centre;
    Rect b = bounds();
    return {confineAxis(centre.x, viewSize.x * 0.5f, b.min.x, b.max.x),
            confineAxis(centre.y, viewSize.y * 0.5f, b.min.y, b.max.y)};
}

} // namespace engine
