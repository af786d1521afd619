/*
 * begin asks the render-quality module once and gives the two labels opposite active states, so a
 * later change in the answer is not picked up here.
 */
#include "game/presentation/graphics/hdr_detection.hpp"

#include "engine/app/application.hpp"
#include "engine/render/quality.hpp"

namespace game {

void HDRDetection::describe(engine::TypeBuilder<HDRDetection>& t) {
    t.field("HDRTXT", &HDRDetection::HDRTXT).field("NoHDRTXT", &HDRDetection::NoHDRTXT);
}

bool HDRDetection::IsGpuHdrCapable() const {
    return app().module<engine::Quality>().hdrRenderTextureSupported();
}

void HDRDetection::begin() {
    const bool capable = IsGpuHdrCapable();
    // Either label may be unset; the other still follows the answer.
    if (HDRTXT) HDRTXT->setOwnActive(capable);
    if (NoHDRTXT) NoHDRTXT->setOwnActive(!capable);
}

} // namespace game
