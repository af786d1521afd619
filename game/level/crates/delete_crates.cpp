/*
 * Counts down with the frame time, then fades by the game clock and destroys the object once its
 * alpha reaches zero. The field timer serves both phases, first as time left and then as a moment
 * on the clock, and isFading tells which meaning holds.
 */
#include "game/level/crates/delete_crates.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"

namespace game {

void DeleteCrates::describe(engine::TypeBuilder<DeleteCrates>& t) {
    t.field("delay", &DeleteCrates::delay).field("fadeDuration", &DeleteCrates::fadeDuration);
}

void DeleteCrates::begin() {
    spriteRenderer = get<engine::SpriteView>();
    if (!spriteRenderer) {
        engine::log::warning("No SpriteRenderer found on the GameObject.");
        // Without a sprite frame does nothing, so the object is neither faded nor destroyed.
        return;
    }
    originalColor = spriteRenderer->color;
    timer = delay;
}

void DeleteCrates::frame() {
    if (!spriteRenderer) return;
    if (!isFading) {
        timer -= static_cast<float>(app().clock().frameDt());
        if (timer <= 0) {
            isFading = true;
            // From here on the timer holds the time the countdown ended.
            timer = static_cast<float>(app().clock().gameTime());
        }
        return;
    }
    const float now = static_cast<float>(app().clock().gameTime());
    // With delay 3 and fadeDuration 2, a countdown that ended at 13 s starts the fade at 16 s,
    // halves the alpha at 17 s and reaches zero at 18 s. Scaling by the original alpha keeps a
    // translucent sprite from jumping to opaque.
    const float alpha = originalColor.a * (1 - engine::mathf::saturate((now - (delay + timer)) / fadeDuration));
    // Only the alpha is replaced, so a tint set elsewhere in the meantime survives.
    engine::Color c = spriteRenderer->color;
    c.a = alpha;
    spriteRenderer->color = c;
    if (alpha <= 0) world().destroy(&object());
}

} // namespace game
