/*
 * Every frame compares the hero's stock of the flagged weapon with zero and, if it has run out,
 * instantiates the pickup template. The reference to the last pickup decides whether another may
 * come: while it is set, none is put out. Setting stopSpawning halts all of this but leaves a
 * pickup already out where it is.
 */
#include "game/level/pickups/object_respawner.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/score/score_script.hpp"

namespace game {

using G = GlobalVarsInGame;

void ObjectRespawner::describe(engine::TypeBuilder<ObjectRespawner>& t) {
    t.field("weaponRespawnPoint", &ObjectRespawner::weaponRespawnPoint);
    t.field("weaponToRespawn", &ObjectRespawner::weaponToRespawn);
    t.field("arrows", &ObjectRespawner::arrows);
    t.field("bomb", &ObjectRespawner::bomb);
    t.field("plunger", &ObjectRespawner::plunger);
    t.field("stopSpawning", &ObjectRespawner::stopSpawning);
}

void ObjectRespawner::begin() {
    if (!weaponRespawnPoint)
        engine::log::warning("ObjectRespawner: no weaponRespawnPoint; dispensing at the dispenser");
}

void ObjectRespawner::frame() {
    if (stopSpawning) return;
    if (!respawned) {
        // The first flag set decides alone: with bomb and arrows both set, 2 bombs and 0 arrows
        // put out nothing. With no flag set the dispenser stays idle.
        if (bomb) {
            if (G::bombCount <= 0) Dispense();
        } else if (arrows) {
            if (G::arrowsCount <= 0) Dispense();
        } else if (plunger) {
            if (G::plungerCount <= 0) Dispense();
        }
    }
    // Covers the frame of dispensing as well as each later one while the pickup is there.
    if (respawned) NoScoreForDispensed();
}

void ObjectRespawner::Dispense() {
    // Without a template respawned stays empty and frame() tries again each time, so the flag
    // limits the error to one log line.
    if (!weaponToRespawn) {
        if (!warnedNoTemplate_) engine::log::error("ObjectRespawner: no weaponToRespawn template");
        warnedNoTemplate_ = true;
        return;
    }
    const engine::Vec3 at = weaponRespawnPoint ? weaponRespawnPoint->position() : object().position();
    respawned = engine::instantiate(world(), weaponToRespawn, at, engine::Quat::identity());
    if (respawned) engine::log::info("The dispenser '" + object().name() + "' puts out '" + respawned->name() + "'");
}

// Needs respawned to be set, which frame() checks; it looks at direct children, not at the
// pickup's root.
void ObjectRespawner::NoScoreForDispensed() {
    // A dispensed pickup never scores: the first child with a score gets 0.
    for (int i = 0; i < respawned->numChildren(); ++i) {
        if (auto* score = respawned->child(i)->get<ScoreScript>()) {
            score->score = 0;
            return;
        }
    }
}

} // namespace game
