/*
 * Keeps a chain of points whose first one is pinned to the object. Each frame the others ease, in
 * order from the root, towards a spot a fixed distance from their predecessor, and the result is
 * copied to the line. The two vectors are sized together at the start and share their indices.
 */
#include "game/level/hazards/tentacle.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"

namespace game {

void Tentacle::describe(engine::TypeBuilder<Tentacle>& t) {
    t.field("length", &Tentacle::length);
    t.field("lineRenderer", &Tentacle::lineRenderer);
    t.field("targetDir", &Tentacle::targetDir);
    t.field("targetDist", &Tentacle::targetDist);
    t.field("smoothSpeed", &Tentacle::smoothSpeed);
}

void Tentacle::begin() {
    if (length < 0) {
        engine::log::warning("Tentacle: negative length, drawn as no points");
        length = 0;
    }
    // All points start on the root, so the tentacle unfolds from there.
    segmentPoses.assign(static_cast<size_t>(length), object().position());
    segmentV.assign(static_cast<size_t>(length), engine::Vec3{});
    if (lineRenderer) lineRenderer->setPositionCount(length);
}

void Tentacle::frame() {
    if (segmentPoses.empty()) return;
    const float dt = static_cast<float>(app().clock().frameDt());
    segmentPoses[0] = object().position();
    const engine::Vec3 dir = targetDir ? targetDir->right() : engine::Vec3{1, 0, 0};
    for (size_t i = 1; i < segmentPoses.size(); ++i) {
        // The predecessor has already moved this frame: with point 1 now at x 0.4, direction (1,
        // 0, 0) and targetDist 0.5, point 2 aims at x 0.9.
        const engine::Vec3 goal = segmentPoses[i - 1] + dir * targetDist;
        segmentPoses[i] = engine::mathf::dampTowards(segmentPoses[i], goal, segmentV[i], smoothSpeed, dt);
    }
    if (lineRenderer)
        for (size_t i = 0; i < segmentPoses.size(); ++i)
            lineRenderer->setPosition(static_cast<int>(i), segmentPoses[i]);
}

} // namespace game
