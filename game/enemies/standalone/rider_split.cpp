/*
 * Puts a goblin and a boar at the dead rider's place, hands each its starting state, then destroys
 * the rider.
 */
#include "game/enemies/standalone/rider_split.hpp"

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/damage/jumper_strumper.hpp"
#include "game/enemies/melee/new_melee_ai.hpp"
#include "game/enemies/standalone/animal_ai.hpp"

namespace game {

void RiderSplit::leave(engine::Object& rider, int riderMulti) const {
    engine::World& world = rider.world();
    const engine::Vec3 at = rider.position();
    const engine::Vec3 scale = rider.localScale();
    if (engine::Object* goblin = engine::instantiate(world, goblinHalbered, at, engine::Quat::identity())) {
        // The scale carries the facing, since both are created without rotation.
        goblin->setLocalScale(scale);
        if (auto* melee = goblin->get<NewMeleeAI>()) melee->instanciatedByBoarDeath = true;
        if (carryCombo) {
            // The combo goes to a receiver found among the goblin's children; without one it is
            // dropped.
            if (auto* strumper = goblin->findInChildren<JumperStrumper>(true)) {
                strumper->multiplier = riderMulti;
                strumper->realmulti = riderMulti;
            }
        }
    }
    // The two are made independently: if one template gives nothing, the other still appears and
    // the rider still goes.
    if (engine::Object* animal = engine::instantiate(world, boar, at, engine::Quat::identity())) {
        if (auto* ai = animal->get<AnimalAI>()) {
            ai->isAgressive = true;
            if (goblinBoar) ai->isGoblinBoar = true;
        }
        animal->setLocalScale(scale);
    }
    world.destroy(&rider);
}

} // namespace game
