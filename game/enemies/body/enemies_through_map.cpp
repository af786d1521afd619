/*
 * Reparents the object when it enters a trigger collider on the configured layer. The new parent
 * stays after the trigger is left, since only entering is handled here.
 */
#include "game/enemies/body/enemies_through_map.hpp"

#include "engine/physics/collider.hpp"
#include "game/enemies/damage/enemies_damage.hpp"

namespace game {

void EnemiesThroughMap::describe(engine::TypeBuilder<EnemiesThroughMap>& t) {
    t.field("TileMapsMasks", &EnemiesThroughMap::TileMapsMasks);
}

void EnemiesThroughMap::begin() {
    eDamage = get<EnemiesDamage>();
    if (!eDamage) eDamage = object().findInChildren<EnemiesDamage>();
}

void EnemiesThroughMap::triggerBegin(engine::Collider& other) {
    // The range test keeps the shift below within 32 bits. Layer 8, for example, needs a mask of
    // exactly 256.
    const int layer = other.object().layer();
    // Exactly the one layer: a mask of two layers never matches.
    if (layer < 0 || layer >= 32 || TileMapsMasks.bits != (1u << layer)) return;
    engine::Object* carrier = other.object().parent();
    object().attachTo(carrier);
    currentParent = carrier;
}

} // namespace game
