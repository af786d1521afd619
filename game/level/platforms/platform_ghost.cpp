/*
 * Runs an endless fade cycle that ties a platform's solidity to its opacity. Enabling it starts
 * Cycle, which awaits a fade in, a visible hold, a fade out and a hidden hold in turn. Fade writes
 * the sprite's alpha frame by frame and calls setSolid past a threshold, so collider and layer
 * change together.
 */
#include "game/level/platforms/platform_ghost.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"

namespace game {

void PlatformGhost::describe(engine::TypeBuilder<PlatformGhost>& t) {
    t.field("fadeDuration", &PlatformGhost::fadeDuration)
        .field("timeBetweenFades", &PlatformGhost::timeBetweenFades)
        .field("startDelay", &PlatformGhost::startDelay)
        .field("visibleDuration", &PlatformGhost::visibleDuration);
}

void PlatformGhost::onEnable() {
    spriteRenderer = get<engine::SpriteView>();
    Collider = get<engine::Collider>();
    startRoutine(Cycle());
}

engine::Routine PlatformGhost::Cycle() {
    co_await engine::waitGame(startDelay);
    for (;;) {
        co_await Fade(0, 1);
        co_await engine::waitGame(visibleDuration);
        co_await Fade(1, 0);
        co_await engine::waitGame(timeBetweenFades);
    }
}

void PlatformGhost::setSolid(bool solid) {
    if (Collider) Collider->setTrigger(!solid);
    object().setLayer(solid ? kSolidLayer : kPassableLayer);
}

engine::Routine PlatformGhost::Fade(float from, float to) {
    const bool fadingIn = to > from;
    float elapsed = 0;
    while (elapsed < fadeDuration) {
        elapsed += static_cast<float>(world().clock().frameDt());
        const float f = fadeDuration > 0 ? std::clamp(elapsed / fadeDuration, 0.0f, 1.0f) : 1.0f;
        const float alpha = from + (to - from) * f;
        if (spriteRenderer) spriteRenderer->color.a = alpha;
        // In a 2 s fade out, alpha falls to 0.6 after 0.8 s; the trigger test spares a collider
        // that has already been switched.
        if (!fadingIn && alpha <= kPassableAlpha && (!Collider || !Collider->isTrigger())) setSolid(false);
        if (fadingIn && alpha >= kSolidAlpha && (!Collider || Collider->isTrigger())) setSolid(true);
        co_await engine::nextFrame();
    }
    // A duration of zero skips the loop, so the final alpha and solidity are set here.
    if (spriteRenderer) spriteRenderer->color.a = to;
    setSolid(fadingIn);
}

} // namespace game
