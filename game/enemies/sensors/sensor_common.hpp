#pragma once
// What both enemy sensors do alike: find the hero's current body, and tell whether the enemy faces him.
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game::sensors {

// The body is replaced on respawn and when the armour is lost: the new one is looked up once the old is
// gone. None while there is no body at all.
inline PlayerOneScript* currentHero(engine::World& world, engine::Ref<PlayerOneScript>& cached) {
    if (!cached) cached = world.findFirst<PlayerOneScript>();
    return cached.get();
}

// Facing right is a horizontal scale of exactly 1, and the hero must then be to the right; with any
// other scale, he must not be (so at the same x an enemy facing left faces him).
inline bool facesHero(const engine::Object& enemy, const engine::Object& hero) {
    float x = enemy.position().x;
    float heroX = hero.position().x;
    return enemy.localScale().x == 1 ? x < heroX : !(x < heroX);
}

} // namespace game::sensors
