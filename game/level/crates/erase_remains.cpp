/*
 * Runs the whole fade as one routine started in begin, which moves the alpha a little each frame
 * and may destroy the object at the end.
 */
#include "game/level/crates/erase_remains.hpp"

#include "engine/app/application.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"

namespace game {

void EraseRemains::describe(engine::TypeBuilder<EraseRemains>& t) {
    t.field("fadeDelay", &EraseRemains::fadeDelay)
        .field("alphaValue", &EraseRemains::alphaValue)
        .field("destroyGameObject", &EraseRemains::destroyGameObject);
}

void EraseRemains::begin() {
    spriteRenderer = get<engine::SpriteView>();
    startRoutine(Fade());
}

engine::Routine EraseRemains::Fade() {
    const float from = spriteRenderer ? spriteRenderer->color.a : 1;
    const double start = app().clock().gameTime();
    double elapsed = 0;
    // A fadeDelay of zero skips the loop: the alpha is left alone and the removal, if asked for,
    // happens at once.
    while (elapsed < fadeDelay) {
        co_await engine::nextFrame();
        elapsed = app().clock().gameTime() - start;
        if (spriteRenderer) {
            engine::Color c = spriteRenderer->color;
            // From alpha 1 to 0 over 10 seconds, the sprite stands at 0.6 after 4 seconds.
            c.a = engine::mathf::lerp(from, alphaValue, static_cast<float>(elapsed / fadeDelay));
            spriteRenderer->color = c;
        }
    }
    // Time is counted even without a sprite, so such an object is still removed on schedule.
    if (destroyGameObject) world().destroy(&object());
}

} // namespace game
