/*
 * Moves the alpha of a CanvasAlpha towards 1 or 0 a little each frame. ShowUI() and HideUI() pick
 * the direction by setting one flag and clearing the other; frame() does the moving, drops the
 * flag at the end value and raises IsFadeComplete.
 */
#include "game/menus/screens/fade_canvas.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void FadeCanvas::describe(engine::TypeBuilder<FadeCanvas>& t) {
    t.field("fadeIn", &FadeCanvas::fadeIn)
        .field("fadeOut", &FadeCanvas::fadeOut)
        .field("fadeInDuration", &FadeCanvas::fadeInDuration)
        .field("fadeOutDuration", &FadeCanvas::fadeOutDuration)
        .field("IsFadeComplete", &FadeCanvas::IsFadeComplete)
        .method("ShowUI", &FadeCanvas::ShowUI)
        .method("HideUI", &FadeCanvas::HideUI);
}

engine::CanvasAlpha* FadeCanvas::group() {
    // Looked up on demand, so a fade can be requested before begin() has run.
    if (!myUIGroup) myUIGroup = get<engine::CanvasAlpha>();
    return myUIGroup.get();
}

void FadeCanvas::begin() {
    myUIGroup = get<engine::CanvasAlpha>();
}

void FadeCanvas::ShowUI() {
    fadeIn = true;
    fadeOut = false;
    if (engine::CanvasAlpha* g = group(); g && g->alpha >= 1) {
        fadeIn = false;
        IsFadeComplete = true;
    }
}

void FadeCanvas::HideUI() {
    fadeIn = false;
    fadeOut = true;
    if (engine::CanvasAlpha* g = group(); g && g->alpha <= 0) {
        fadeOut = false;
        IsFadeComplete = true;
    }
}

void FadeCanvas::frame() {
    engine::CanvasAlpha* g = group();
    // With no canvas group the flags stay set, and group() tries again next frame.
    if (!g) return;
    const float dt = static_cast<float>(world().clock().frameDt());
    // A zero or negative duration is an instant fade.
    auto step = [dt](float duration) { return duration > 0 ? dt / duration : 1.0f; };
    if (fadeIn) {
        IsFadeComplete = false;
        // With a duration of 2 and a frame of 0.5 s the alpha grows by 0.25. The min() turns 0.9 +
        // 0.25 into exactly 1, which ends the fade below.
        if (g->alpha < 1) g->alpha = std::min(1.0f, g->alpha + step(fadeInDuration));
        if (g->alpha >= 1) {
            fadeIn = false;
            IsFadeComplete = true;
        }
    }
    if (fadeOut) {
        IsFadeComplete = false;
        if (g->alpha > 0) g->alpha = std::max(0.0f, g->alpha - step(fadeOutDuration));
        if (g->alpha <= 0) {
            fadeOut = false;
            IsFadeComplete = true;
        }
    }
}

} // namespace game
