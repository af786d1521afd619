/*
 * Runs each fade as an interpolation between stored colours, written to the material every frame.
 * The three fades share one clock and one start colour, so starting any of them restarts the time
 * for all, and starting a fade out also replaces the start colour. If several flags are up in one
 * frame, the write of the last block stands.
 */
#include "game/enemies/body/hdr_color_controller.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
constexpr const char* kColor = "_Color";

engine::Color scaled(engine::Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

// Share of the fade that is done: 0.5 s out of 2 s gives 0.25. A duration of zero or less counts
// as finished, which avoids dividing by zero and ends the fade on its first frame.
float progress(float elapsed, float duration) {
    return duration > 0 ? std::clamp(elapsed / duration, 0.f, 1.f) : 1.f;
}
} // namespace

void HDRColorController::describe(engine::TypeBuilder<HDRColorController>& t) {
    using H = HDRColorController;
    t.field("fadeOutDurationDead", &H::fadeOutDurationDead)
        .field("fadeOutDuration", &H::fadeOutDuration)
        .field("fadeInDuration", &H::fadeInDuration)
        .field("intensityMultiplier", &H::intensityMultiplier)
        .field("Green", &H::Green);
    t.method("StartFadeOutDead", &H::StartFadeOutDead)
        .method("StartFadeOut", &H::StartFadeOut)
        .method("StartFadeIn", &H::StartFadeIn);
}

void HDRColorController::begin() {
    // Component values far above 1: a tint that glows.
    targetColor = Green ? engine::Color{3, 191, 0, 60} : engine::Color{133, 30, 0, 0};
    if (Green) startColor = {3, 97, 27, 255};
    if (auto* sprite = get<engine::SpriteView>(); sprite && sprite->material) {
        targetMaterial = sprite->ownMaterial();
        startColor = targetMaterial->getColor(kColor, startColor);
    }
}

void HDRColorController::write(engine::Color c) {
    // Without a sprite material the fades still run their time but change no colour.
    if (targetMaterial) targetMaterial->setColor(kColor, c);
}

void HDRColorController::StartFadeOut() {
    elapsedTime = 0;
    isFadingOut = true;
    isFadingIn = false;
    if (targetMaterial) {
        const engine::Color now = targetMaterial->getColor(kColor, startColor);
        // From here on a fade in heads for this converted colour, not for the one read at the
        // start.
        startColor = engine::mathf::linearToGamma(now);
    }
}

void HDRColorController::StartFadeOutDead() {
    // Borrows the clock reset and the start colour, then swaps the flag so that the fade goes to
    // black instead of the tint.
    StartFadeOut();
    isFadingOut = false;
    isFadingOutDead = true;
}

void HDRColorController::StartFadeIn() {
    elapsedTime = 0;
    isFadingOut = false;
    isFadingIn = true;
}

void HDRColorController::frame() {
    if (!isFadingOutDead && !isFadingOut && !isFadingIn) return;
    elapsedTime += static_cast<float>(world().clock().frameDt());
    if (isFadingOutDead) {
        write(
            scaled(engine::mathf::lerp(startColor, engine::Color::black(), progress(elapsedTime, fadeOutDurationDead)),
                   intensityMultiplier));
        // Cleared after the write, so the last frame still sets the end colour with progress at
        // exactly 1.
        if (elapsedTime >= fadeOutDurationDead) isFadingOutDead = false;
    }
    if (isFadingOut) {
        // The multiplier applies to the end colour alone: a tint red of 3 with a multiplier of 2
        // ends at 6, while the start is left unscaled.
        write(engine::mathf::lerp(startColor, scaled(targetColor, intensityMultiplier),
                                  progress(elapsedTime, fadeOutDuration)));
        if (elapsedTime >= fadeOutDuration) isFadingOut = false;
    }
    if (isFadingIn) {
        write(engine::mathf::lerp(targetColor, scaled(startColor, intensityMultiplier),
                                  progress(elapsedTime, fadeInDuration)));
        if (elapsedTime >= fadeInDuration) isFadingIn = false;
    }
}

void HDRColorController::triggerBegin(engine::Collider& other) {
    // Holds back only while a fade out is running; once it has finished, entering another light
    // starts a new one.
    if (!other.object().hasTag("Lights") || isFadingOut) return;
    StartFadeOut();
    engine::log::info("fade out");
}

void HDRColorController::triggerEnd(engine::Collider& other) {
    if (!other.object().hasTag("Lights") || isFadingIn) return;
    elapsedTime = 0;
    isFadingOut = false;
    isFadingIn = true;
    engine::log::info("fade in");
}

} // namespace game
