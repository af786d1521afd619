/*
 * The hero's collision copies this component's stopSpawning into the ObjectRespawner on the same
 * object, if there is one.
 */
#include "game/level/pickups/weapon_spawner_check_point.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collision.hpp"
#include "game/level/pickups/object_respawner.hpp"

namespace game {

void WeaponSpawnerCheckPoint::describe(engine::TypeBuilder<WeaponSpawnerCheckPoint>& t) {
    t.field("stopSpawning", &WeaponSpawnerCheckPoint::stopSpawning);
}

void WeaponSpawnerCheckPoint::collisionBegin(const engine::Collision& col) {
    if (!col.otherObject || col.otherObject->tag() != "PlayerOne") return;
    // The value is copied as it is, so false switches a stopped dispenser on again.
    if (auto* dispenser = object().get<ObjectRespawner>()) dispenser->stopSpawning = stopSpawning;
}

} // namespace game
