#pragma once
// An enemy's health and its one entry point for every hit: the sword, stomps, blasts, the trolley, water.
// Only the health loss is here yet; the flash, the cool-down, the shield rules and the death come with
// the enemies themselves. The scene manager finds and counts these as the map's enemies.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class EnemiesDamage : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EnemiesDamage>& t) {
        t.field("currentHealth", &EnemiesDamage::currentHealth);
    }

    float currentHealth = 0;

    // One hit; `whoMakeTheDamage` is none for blasts, the trolley and water.
    void TakeDamage(engine::Object* whoMakeTheDamage, float damage, bool bombed, bool water) {
        (void)whoMakeTheDamage, (void)bombed, (void)water;
        currentHealth -= damage;
    }
};

} // namespace game
