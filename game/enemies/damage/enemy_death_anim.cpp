/*
 * The object destroys itself when the animation calls the method registered here by name.
 */
#include "game/enemies/damage/enemy_death_anim.hpp"

#include "engine/scene/world.hpp"

namespace game {

void EnemyDeathAnim::describe(engine::TypeBuilder<EnemyDeathAnim>& t) {
    t.method("EndAnim", &EnemyDeathAnim::EndAnim);
}

void EnemyDeathAnim::EndAnim() {
    world().destroy(&object());
}

} // namespace game
