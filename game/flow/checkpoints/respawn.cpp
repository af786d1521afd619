/*
 * Brings the hero back after a death. RespawnPlayer starts a short reset pulse for the hazards,
 * asks respawnPlace for a position and its map section, makes the body there and switches that
 * section on. The pulse lives in a static flag that outlasts this component, so ResetReset clears
 * it, either by timer or from destroyed(). References found in begin() are looked up again on use
 * if they were missing.
 */
#include "game/flow/checkpoints/respawn.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "game/presentation/sections/hide_n_seek.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

constexpr const char* kStartName = "Start";
constexpr const char* kParentName = "Parenting";

// Leaves the respawn unlocked whichever way the placement ends.
struct RespawnLockRelease {
    ~RespawnLockRelease() { G::respawnCalled = false; }
};

} // namespace

void Respawn::describe(engine::TypeBuilder<Respawn>& t) {
    t.field("gridGround", &Respawn::gridGround);
    t.method("ResetReset", &Respawn::ResetReset);
}

void Respawn::begin() {
    gameManager = world().findFirst<GameManager>();
    if (gameManager) playerOne = gameManager->playerOne;
    gV = world().findFirst<GlobalVarsInGame>();
    StartPos = world().findByName(kStartName);
    hS = world().findFirst<HideNSeek>();
    pContr = world().findFirst<PlayersController>();
    wController = world().findFirst<WeaponController>();
    parent = world().findByName(kParentName);
}

void Respawn::destroyed() {
    // A pulse cut short by a scene change would otherwise keep the next map's hazards resetting.
    if (pulseRunning_) ResetReset();
}

void Respawn::RespawnPlayer(engine::Object* player) {
    // Declared before the first return, so a call that does nothing still releases the lock.
    RespawnLockRelease release;
    // The old body is only tested for presence; the new one comes from the playerOne template.
    if (!player || !G::playerHasToRespawn) return;

    G::ResetTrapsNThings = true;
    pulseRunning_ = true;
    callLater("ResetReset", kResetPulse);

    if (!pContr) pContr = world().findFirst<PlayersController>();
    if (playerOne.empty() && gameManager) playerOne = gameManager->playerOne;

    // Position and section come from one decision, so the body cannot land in one section while
    // another is switched on.
    Place place = respawnPlace();
    pTemp = engine::instantiate(world(), playerOne, place.position, engine::Quat::identity());
    if (!pTemp) engine::log::error("Respawn: the hero template made no body");
    if (pContr) pContr->PlayerIsDead(false);
    if (!hS) hS = world().findFirst<HideNSeek>();
    if (hS) {
        switch (place.section) {
        case Section::Statue:
            hS->lastEpCheckPointMap();
            break;
        case Section::CheckPoint:
            hS->lastCheckPointMap();
            break;
        case Section::First:
            hS->FirstMapSection();
            break;
        }
    }

    if (!parent) parent = world().findByName(kParentName);
    if (parent && pTemp) pTemp->attachTo(parent.get(), true);
}

Respawn::Place Respawn::respawnPlace() {
    // The statue outranks a lit bowl; its record is cleared when it is destroyed, and the next
    // respawn then falls through to the bowl or the start.
    if (G::ephemeralCheckpoint) return {G::ephemeralCheckpoint->position(), Section::Statue};
    // A bowl that is gone (an earlier map's, or destroyed) counts as no checkpoint: back to the start.
    if (G::lastCheckPointMap && G::lastCheckPoint) return {G::lastCheckPoint->position(), Section::CheckPoint};
    if (!StartPos) StartPos = world().findByName(kStartName);
    if (StartPos) return {StartPos->position(), Section::First};
    engine::log::error("Respawn: no object named \"Start\"; the hero is placed at the origin");
    return {{}, Section::First};
}

void Respawn::ResetReset() {
    // Tells destroyed() that no pulse is left to end.
    pulseRunning_ = false;
    G::ResetTrapsNThings = false;
}

} // namespace game
