/*
 * Queries physics each frame for colliders in a circle around the object and activates their
 * objects; nothing here deactivates them again.
 */
#include "game/hero/weapons/aura.hpp"

#include <array>

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace game {

void aura::describe(engine::TypeBuilder<aura>& t) {
    t.field("bckgrndLayer", &aura::bckgrndLayer).field("detectionRange", &aura::detectionRange);
}

void aura::frame() {
    // Room for 32 colliders per frame without a heap allocation; entries from n onward stay null
    // and are not read.
    std::array<engine::Collider*, 32> found{};
    const int n = engine::physics().circleInto(object().position().xy(), detectionRange,
                                               engine::QueryFilter::of(bckgrndLayer), found);
    for (int i = 0; i < n; ++i) {
        engine::Object& o = found[static_cast<size_t>(i)]->object();
        if (!o.ownActive()) o.setOwnActive(true);
    }
}

} // namespace game
