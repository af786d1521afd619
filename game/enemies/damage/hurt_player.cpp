/*
 * Two paths start from contact with the hero. First contact applies the shock, the theft and the
 * trolley hit at once; continued contact matters only in god mode, where godModeContact adds up
 * time and killInGodMode starts the death. A delayed call to RespawnGodPlayer then hands the hero
 * to the GameManager and clears the counters. In between, respawnCalled holds off a second death.
 */
#include "game/enemies/damage/hurt_player.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/project.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/hazards/death_line_script.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// Contact seconds in god mode after which the hero dies and respawns.
constexpr float kGodModeContactLimit = 3;
// Seconds from the god-mode death to the respawn.
constexpr double kGodRespawnDelay = 1;
// Seconds of broken contact after which the gathered contact time is cleared.
constexpr double kContactMemory = 3;
// A theft: rolls 0..99 above this succeed (49 in 100), with more than kStealMinCoins coins owned.
constexpr int kStealRollAbove = 50;
constexpr int kStealMinCoins = 2;
constexpr int kStolenCoins = 3;
constexpr int kDroppedCoins = 2;

bool isHero(const engine::Object& o) {
    return o.hasTag("PlayerOne");
}
} // namespace

void HurtPlayer::describe(engine::TypeBuilder<HurtPlayer>& t) {
    t.field("electricShock", &HurtPlayer::electricShock);
    t.field("DamagePoints", &HurtPlayer::DamagePoints);
    t.field("instantDeath", &HurtPlayer::instantDeath);
    t.field("instantDeathEvenGod", &HurtPlayer::instantDeathEvenGod);
    t.field("steal", &HurtPlayer::steal);
    t.field("coin", &HurtPlayer::coin);
    t.field("freezePlayer", &HurtPlayer::freezePlayer);
    t.field("thisDoNotRespawnPlayer", &HurtPlayer::thisDoNotRespawnPlayer);
    t.method("RespawnGodPlayer", &HurtPlayer::RespawnGodPlayer)
        .method("RestoreAllCountDowns", &HurtPlayer::RestoreAllCountDowns)
        .method("RestoreLocalCountDown", &HurtPlayer::RestoreLocalCountDown);
}

void HurtPlayer::begin() {
    gameManager = world().findFirst<GameManager>();
    pContr = world().findFirst<PlayersController>();
}

// --- First touch ------------------------------------------------------------------------------------

void HurtPlayer::triggerBegin(engine::Collider& other) {
    engine::Object& o = other.object();
    if (isHero(o)) {
        // The shock comes from triggers alone: a solid collision goes through collisionBegin,
        // which has no such step.
        if (electricShock)
            if (auto* body = o.findInParents<PlayerOneScript>()) body->SetElectrified(true);
        if (steal) steals();
    }
    hurtsTheTrolley(o);
}

void HurtPlayer::collisionBegin(const engine::Collision& collision) {
    if (!collision.other) return;
    engine::Object& o = collision.other->object();
    if (isHero(o) && steal) steals();
    hurtsTheTrolley(o);
}

void HurtPlayer::steals() {
    // With 3 coins and a roll of 51 the theft goes ahead and leaves 0; with 2 coins it stops here,
    // so the subtraction below can't take the count under zero.
    if (engine::Random::global().integer(0, 100) <= kStealRollAbove || G::currentCoins <= kStealMinCoins) return;
    for (int i = 0; i < kDroppedCoins; ++i)
        if (coin) engine::instantiate(world(), coin, object().position(), engine::Quat::identity());
    G::currentCoins -= kStolenCoins;
}

void HurtPlayer::hurtsTheTrolley(engine::Object& other) {
    // The hero's tag on the Trolley layer marks the ride, so the body is looked for below the
    // touched object, not above it as for the shock.
    if (!isHero(other) || other.layer() != engine::Layers::index("Trolley")) return;
    if (auto* body = other.findInChildren<PlayerOneScript>()) body->HurtInTrolley(object());
}

// --- God mode ---------------------------------------------------------------------------------------

void HurtPlayer::triggerStay(engine::Collider& other) {
    if (G::godMode && isHero(other.object())) godModeContact(other.object(), true);
}

void HurtPlayer::collisionStay(const engine::Collision& collision) {
    if (G::godMode && collision.other && isHero(collision.other->object()))
        godModeContact(collision.other->object(), false);
}

void HurtPlayer::godModeContact(engine::Object& hero, bool trigger) {
    const bool deathLine = object().get<DeathLineScript>() != nullptr;
    if (!trigger && deathLine) {
        // Resting on a death line kills at once, whatever this object says about respawns.
        player = &hero;
        if (!respawnCalled) killInGodMode();
        return;
    }
    // A death line touched as a trigger ends here, so no contact time gathers on it.
    if (thisDoNotRespawnPlayer || deathLine) return;
    // The tag is asked of triggers only; a solid object gathers contact time without it.
    if (trigger && !object().hasTag("Hurt")) return;

    player = &hero;
    if (!pContr) pContr = world().findFirst<PlayersController>();
    // Renewed contact drops the pending clear, so time adds up over short breaks: 1 s of touch, 2
    // s apart and 2 s of touch again make 3 s, which kills.
    cancelCalls("RestoreLocalCountDown");
    countDownToRespawn += static_cast<float>(world().clock().frameDt());
    if (!respawnCalled && (countDownToRespawn >= kGodModeContactLimit || instantDeathEvenGod)) killInGodMode();
}

void HurtPlayer::killInGodMode() {
    // Stays set until the respawn is done: contact may go on during the delay but must not start
    // another death.
    respawnCalled = true;
    if (!pContr) pContr = world().findFirst<PlayersController>();
    if (pContr) pContr->DealWithTheDead();
    callLater("RespawnGodPlayer", kGodRespawnDelay);
}

void HurtPlayer::RespawnGodPlayer() {
    if (!gameManager) gameManager = world().findFirst<GameManager>();
    if (gameManager)
        gameManager->DeadGod(player.get(), false);
    else
        engine::log::error("HurtPlayer.RespawnGodPlayer: no GameManager in the scene");
    // Runs even without a GameManager; otherwise respawnCalled would stay set and block the next
    // god-mode death on this object.
    RestoreAllCountDowns();
}

// Time gathered on other harmful objects goes too, so the respawned hero starts from zero with
// them as well; respawnCalled is cleared on this object alone.
void HurtPlayer::RestoreAllCountDowns() {
    for (HurtPlayer* h : world().findAll<HurtPlayer>(true))
        h->countDownToRespawn = 0;
    respawnCalled = false;
}

void HurtPlayer::triggerEnd(engine::Collider& other) {
    contactEnded(other.object());
}

void HurtPlayer::collisionEnd(const engine::Collision& collision) {
    if (collision.other) contactEnded(collision.other->object());
}

void HurtPlayer::contactEnded(const engine::Object& other) {
    if (isHero(other)) callLater("RestoreLocalCountDown", kContactMemory);
}

} // namespace game
