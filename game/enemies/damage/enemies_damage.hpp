#pragma once
// Stand-in for an enemy's health until it lands; the scene manager only finds and counts it.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class EnemiesDamage : public engine::Component {
public:
    // A hit on the enemy; does nothing until the enemy's health lands.
    void TakeDamage(engine::Object& attacker, float damage, bool bombed, bool water) {
        (void)attacker, (void)damage, (void)bombed, (void)water;
    }
};

} // namespace game
