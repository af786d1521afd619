/*
 * Records a trinket in the level's global tally and starts its pickup animation. Collisions and
 * triggers both lead to the same method, where disabling the polygon collider stops the second of
 * two simultaneous touches from counting.
 */
#include "game/level/pickups/collectables.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

void Collectables::describe(engine::TypeBuilder<Collectables>& t) {
    t.field("collectedNum", &Collectables::collectedNum);
}

void Collectables::begin() {
    animator = object().get<engine::StateAnimator>();
}

void Collectables::collisionBegin(const engine::Collision& col) {
    if (col.other) Collect(*col.other);
}

void Collectables::triggerBegin(engine::Collider& other) {
    Collect(other);
}

void Collectables::Collect(const engine::Collider& other) {
    if (other.object().tag() != "PlayerOne") return;
    auto* polygon = object().get<engine::PolygonCollider>();
    if (polygon) {
        if (!polygon->enabled()) return;
        polygon->setEnabled(false);
    }
    ++G::collectedCollectablesLvl;
    // One entry is added per pickup, repeated kinds included, so the list grows in step with the
    // counter above.
    G::whatCollectableIs.push_back(collectedNum);
    if (animator) animator->setTriggerParam("PickUp");
}

} // namespace game
