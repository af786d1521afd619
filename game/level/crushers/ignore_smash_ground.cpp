/*
 * Exempts one pair from colliding at begin, this object's collider and that of groundSmash; if the
 * reference or either collider is absent, nothing is changed.
 */
#include "game/level/crushers/ignore_smash_ground.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace game {

void IgnoreSmashGround::describe(engine::TypeBuilder<IgnoreSmashGround>& t) {
    t.field("groundSmash", &IgnoreSmashGround::groundSmash);
}

void IgnoreSmashGround::begin() {
    engine::Collider* own = get<engine::Collider>();
    engine::Collider* other = groundSmash ? groundSmash->get<engine::Collider>() : nullptr;
    if (own && other) engine::physics().ignorePair(*other, *own);
}

} // namespace game
