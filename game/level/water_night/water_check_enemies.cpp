#include "game/level/water_night/water_check_enemies.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "game/enemies/damage/enemies_damage.hpp"

namespace game {

namespace {
// Seconds from the touch of water until the enemy drowns, and what drowning costs it.
constexpr double kDrowningDelay = 1;
constexpr float kDrowningDamage = 1000;
} // namespace

void WaterCheckEnemies::describe(engine::TypeBuilder<WaterCheckEnemies>& t) {
    t.method("Die", &WaterCheckEnemies::Die);
}

void WaterCheckEnemies::begin() {
    enemiesDamage = object().findInParents<EnemiesDamage>();
}

void WaterCheckEnemies::triggerBegin(engine::Collider& other) {
    if (other.object().hasTag("Water")) callLater("Die", kDrowningDelay);
}

void WaterCheckEnemies::Die() {
    if (!enemiesDamage || enemiesDamage->dead) return;
    enemiesDamage->TakeDamage(nullptr, kDrowningDamage, false, true);
}

} // namespace game
