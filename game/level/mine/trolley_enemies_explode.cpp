/*
 * Keeps a contact count per enemy, fed by both collision and trigger events, and deals damage only
 * when a count leaves zero.
 */
#include "game/level/mine/trolley_enemies_explode.hpp"

#include <algorithm>

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "game/enemies/damage/enemies_damage.hpp"

namespace game {

void TrolleyEnemiesExplode::describe(engine::TypeBuilder<TrolleyEnemiesExplode>& t) {
    t.field("attackDamage", &TrolleyEnemiesExplode::attackDamage);
}

void TrolleyEnemiesExplode::collisionBegin(const engine::Collision& col) {
    if (col.otherObject) Touch(*col.otherObject, +1);
}
void TrolleyEnemiesExplode::collisionEnd(const engine::Collision& col) {
    if (col.otherObject) Touch(*col.otherObject, -1);
}
void TrolleyEnemiesExplode::triggerBegin(engine::Collider& other) {
    Touch(other.object(), +1);
}
void TrolleyEnemiesExplode::triggerEnd(engine::Collider& other) {
    Touch(other.object(), -1);
}

// An enemy meeting two colliders goes 0 to 1 and takes the hit, then 1 to 2 without another. The
// two end events bring it back to 0 and drop the entry, so the next touch hits again.
void TrolleyEnemiesExplode::Touch(engine::Object& other, int change) {
    if (other.tag() != "Enemy") return;
    // Enemies destroyed while touching may send no end event, so their emptied references are
    // cleared here.
    std::erase_if(touching_, [](const Touching& t) { return !t.enemy; });
    auto it =
        std::find_if(touching_.begin(), touching_.end(), [&](const Touching& t) { return t.enemy.get() == &other; });
    if (it == touching_.end()) {
        if (change < 0) return;
        touching_.push_back({&other, 0});
        it = touching_.end() - 1;
    }
    // Must be worked out before the count changes and before the erase below, which invalidates
    // the iterator.
    const bool first = it->contacts == 0 && change > 0;
    it->contacts = std::max(0, it->contacts + change);
    if (it->contacts == 0) touching_.erase(it);
    if (!first) return;
    if (auto* damage = other.get<EnemiesDamage>()) damage->TakeDamage(nullptr, attackDamage, true, false);
}

} // namespace game
