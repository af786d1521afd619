/*
 * Shrinks a trail's bubbles once their spread meets a watched collider. begin() adds the
 * BubbleLimiter's object to the list, frame() tests the list, and the first overlap swaps the size
 * curve and sets shrinking, which ends the tests for good.
 */
#include "game/level/water_night/following_bubbles.hpp"

#include "engine/core/object.hpp"
#include "engine/data/curve.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particles.hpp"
#include "engine/scene/world.hpp"
#include "game/level/water_night/bubble_limiter.hpp"

namespace game {

void FollowingBubbles::describe(engine::TypeBuilder<FollowingBubbles>& t) {
    t.method("ModifySizeOverLifetime", &FollowingBubbles::ModifySizeOverLifetime);
}

void FollowingBubbles::begin() {
    _particleSystem = get<engine::Particles>();
    auto limiter = world().findFirst<BubbleLimiter>();
    if (_particleSystem && limiter && limiter->get<engine::Collider>())
        _particleSystem->triggerColliders.push_back(&limiter->object());
}

void FollowingBubbles::frame() {
    // The particles' trigger module: the spread of the bubbles touching a watched collider.
    if (shrinking || !_particleSystem) return;
    const engine::Rect spread = _particleSystem->bounds();
    for (const engine::Ref<engine::Object>& o : _particleSystem->triggerColliders) {
        if (!o) continue;
        const engine::Collider* c = o->get<engine::Collider>();
        // A disabled collider or an emptied entry is skipped, and the rest are still tested.
        if (!c || !c->enabled()) continue;
        const engine::Bounds b = c->bounds();
        // Whole boxes are compared, so a single bubble at the edge is enough to shrink the entire
        // trail.
        if (spread.overlaps(engine::Rect{b.min, b.max})) {
            ModifySizeOverLifetime();
            return;
        }
    }
}

void FollowingBubbles::ModifySizeOverLifetime() {
    if (!_particleSystem) return;
    shrinking = true;
    // Size falls from 1 at the start of a bubble's life to 0 at its end.
    _particleSystem->sizeOverLifetime = engine::Curve({{0, 1, 0, 0}, {1, 0, 0, 0}});
}

} // namespace game
