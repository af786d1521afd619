/*
 * A one-shot fuse: begin schedules Explode by its registered name, and Explode makes the blast and
 * removes the bomb.
 */
#include "game/hero/projectiles/medi_bomb.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"

namespace game {

void MediBomb::describe(engine::TypeBuilder<MediBomb>& t) {
    t.field("timeLeft", &MediBomb::timeLeft).field("explosion", &MediBomb::explosion);
    t.method("Explode", &MediBomb::Explode);
}

void MediBomb::begin() {
    callLater("Explode", timeLeft);
}

void MediBomb::Explode() {
    if (explosion) {
        if (!engine::instantiate(world(), explosion, object().position(), engine::Quat{}))
            engine::log::error("MediBomb: the explosion template could not be created");
    }
    // Reached even when the blast is unset or fails, so a spent bomb does not stay behind.
    world().destroy(&object());
}

} // namespace game
