/*
 * Restores the hero's armour once, on the first touch by something tagged "PlayerOne". Depending
 * on his health, it either puts the helmet back on the present body or swaps that body for a new
 * one from the game manager's template. Health is held both in the global state and on the body
 * script, so each path has to update both.
 */
#include "game/level/pickups/armour_collected.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"

namespace game {

void ArmourCollected::describe(engine::TypeBuilder<ArmourCollected>& t) {
    t.field("fullArmour", &ArmourCollected::fullArmour);
    t.field("chestArmour", &ArmourCollected::chestArmour);
}

void ArmourCollected::begin() {
    light2d = object().findInChildren<engine::Light>();
    globalVarsInGame = world().findFirst<GlobalVarsInGame>();
    playerOneScript = world().findFirst<PlayerOneScript>();
    gameManager = world().findFirst<GameManager>();
}

void ArmourCollected::triggerBegin(engine::Collider& other) {
    if (collected || other.object().tag() != "PlayerOne") return;
    // Set before dressing, so that further contacts, including those of a newly created body, do
    // not use the pickup again.
    collected = true;
    // The body may have been replaced since start (respawn, lost armour).
    if (!playerOneScript) playerOneScript = world().findFirst<PlayerOneScript>();
    if (!globalVarsInGame) globalVarsInGame = world().findFirst<GlobalVarsInGame>();
    if (playerOneScript) {
        engine::log::info(std::string("The hero picks up ") + (fullArmour ? "the full armour" : "the chest armour"));
        Dress(*playerOneScript);
    } else
        engine::log::error("ArmourCollected: no hero body to dress");
    if (light2d) light2d->setEnabled(false);
}

// Full armour wins if both flags are set. With a starting health of 3, it gives 3 either way, but
// replaces the body only at health 1 or below. The chest armour then gives 2 and does nothing at
// higher health.
void ArmourCollected::Dress(PlayerOneScript& body) {
    const int starting = globalVarsInGame ? globalVarsInGame->startingHealth : body.playerHealth;
    if (fullArmour) {
        if (body.playerHealth > 1) {
            body.WearHelmet();
            SetHealth(&body, starting);
        } else {
            PlayerOneScript* dressed = ReplaceBody(body, true);
            SetHealth(&body, starting);
            // SetHealth above wrote to the global state and the old body, which stays in use if
            // the replacement was refused; a new body is a separate object and needs its own
            // value.
            if (dressed) dressed->playerHealth = starting;
        }
    } else if (chestArmour) {
        // With the chest armour still on there is nothing to restore: the pickup is simply used up.
        if (body.playerHealth > 1) return;
        PlayerOneScript* dressed = ReplaceBody(body, false);
        SetHealth(&body, starting - 1);
        if (dressed) dressed->playerHealth = starting - 1;
    }
}

PlayerOneScript* ArmourCollected::ReplaceBody(PlayerOneScript& body, bool withHelmet) {
    if (!gameManager) gameManager = world().findFirst<GameManager>();
    // Checked before anything is destroyed, so that a missing template does not leave the level
    // without a hero.
    if (!gameManager || !gameManager->playerOne) {
        engine::log::error("ArmourCollected: no armoured hero template; the body stays as it is");
        return nullptr;
    }
    // Read before the old body is destroyed, so that the new one appears in the same place, with z
    // set to 0.
    const engine::Vec3 p = body.object().position();
    world().destroy(&body.object());
    engine::Object* created =
        engine::instantiate(world(), gameManager->playerOne, engine::Vec3{p.x, p.y, 0}, engine::Quat::identity());
    if (!created) return nullptr;
    auto* dressed = created->findInChildren<PlayerOneScript>(true);
    // The template may come with its helmet showing, which chest armour alone must not give.
    if (dressed && !withHelmet && dressed->wearingHelmet) dressed->wearingHelmet->setOwnActive(false);
    playerOneScript = dressed;
    return dressed;
}

void ArmourCollected::SetHealth(PlayerOneScript* body, int health) {
    if (globalVarsInGame) globalVarsInGame->playerHealth = health;
    if (body) body->playerHealth = health;
}

} // namespace game
