/*
 * Registers the pair once, at begin, so a parent or collider that changes later is not covered;
 * without both colliders nothing happens.
 */
#include "game/level/platforms/no_collide.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace game {

void NoCollide::begin() {
    auto* own = get<engine::Collider>();
    engine::Object* parent = object().parent();
    auto* theirs = parent ? parent->get<engine::Collider>() : nullptr;
    if (own && theirs) engine::physics().ignorePair(*own, *theirs, true);
}

} // namespace game
