/*
 * Hits go to the EnemiesDamage found above this trigger's own object; without one, nothing that
 * enters has an effect. The stomp test and the harmful-touch test are independent, so one collider
 * can pass both.
 */
#include "game/enemies/damage/enemy_strumper.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/enemies_damage.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

void EnemyStrumper::begin() {
    playersController = world().findFirst<PlayersController>();
    // The search starts at the parent, so an EnemiesDamage on the trigger itself is passed over.
    if (engine::Object* up = object().parent()) enemiesDamage = up->findInParents<EnemiesDamage>();
}

void EnemyStrumper::triggerBegin(engine::Collider& other) {
    if (!enemiesDamage) return;
    engine::Object& o = other.object();
    if (!playersController) playersController = world().findFirst<PlayersController>();
    if (o.hasTag("PlayerStrumper") && playersController && playersController->isFalling) {
        // A foot whose parent has no PlayerOneScript still reports a hit, with damage 0.
        const PlayerOneScript* body = o.parent() ? o.parent()->get<PlayerOneScript>() : nullptr;
        enemiesDamage->TakeDamage(&o, body ? body->attackDamage : 0.0f, false, false);
    }
    if (!o.hasTag("Ignore")) enemiesDamage->EnemiesAlsoSuffer(o);
}

} // namespace game
