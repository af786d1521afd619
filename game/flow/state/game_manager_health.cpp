// The scene manager's side of a hit: booking the damage, the helmet and the armour, the lost life, the
// god-mode and statue respawns, the respawn sequence with the hazards it resets, and the two ends of a
// game over.
#include <exception>
#include <string>

#include "engine/app/application.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/data/template_ref.hpp"
#include "game/enemies/damage/hurt_player.hpp"
#include "game/enemies/damage/soul_hurt.hpp"
#include "game/flow/chain/end_map.hpp"
#include "game/flow/chain/map07_manager.hpp"
#include "game/flow/chain/map08_manager.hpp"
#include "game/flow/checkpoints/respawn.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/chases/moving_lava.hpp"
#include "game/level/hazards/death_line_script.hpp"
#include "game/level/mine/rock_explode.hpp"
#include "game/level/mine/trolley.hpp"
#include "game/level/mine/trolley_grabber.hpp"
#include "game/level/platforms/platform_controller.hpp"
#include "game/presentation/audio/map03_demo_music_changer.hpp"
#include "game/presentation/audio/map04_background_music.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

namespace {
// Seconds from a death without a life lost until the respawn.
constexpr double kDeadGodDelay = 1;
} // namespace

namespace {

using G = GlobalVarsInGame;

// The damage settings a hit reads; whatever hurts without them hurts for nothing and has no special
// effect.
struct HitSettings {
    // These defaults are what settingsOf hands back when the hurting object has no HurtPlayer, so
    // such a hit still runs through CheckHealth but takes 0 points.
    int DamagePoints = 0;
    bool instantDeath = false;
    bool freezePlayer = false;
    bool electricShock = false;
};

HitSettings settingsOf(const engine::Object& hurting) {
    const HurtPlayer* hp = hurting.get<HurtPlayer>();
    if (!hp) return {};
    // The values are matched to the fields of HitSettings by position. Reordering the three flags
    // in the struct without changing this line would swap their meanings and still compile.
    return {hp->DamagePoints, hp->instantDeath, hp->freezePlayer, hp->electricShock};
}

// The hazards that still kill in god mode.
bool killsInGodMode(const engine::Object& hurting) {
    // One of the three components is enough. CheckHealth asks this only in god mode; without god
    // mode the same hazards go by their HurtPlayer settings.
    return hurting.get<DeathLineScript>() || hurting.get<SoulHurt>() || hurting.get<MovingLava>();
}

// Clears the respawn lock when the respawn sequence is left, whichever way, so that no failure can
// block every later respawn.
struct RespawnLockRelease {
    // Being a destructor, this also runs when an exception leaves Respawning, which a plain
    // assignment at the end of that method would not.
    ~RespawnLockRelease() { G::respawnCalled = false; }
};

} // namespace

void GameManager::describeHealth(engine::TypeBuilder<GameManager>& t) {
    // The quoted names are registered separately from the C++ names, so renaming a method here
    // must leave its string alone or lookups by name stop finding it.
    t.method("Dead", &GameManager::Dead)
        .method("LoseArmorSound", &GameManager::LoseArmorSound)
        .method("PrepareTrolleyAndRocks", &GameManager::PrepareTrolleyAndRocks)
        .method("ShowDeadScreen", &GameManager::ShowDeadScreen)
        .method("GameOver", &GameManager::GameOver)
        .method("RebootLvl", &GameManager::RebootLvl);
}

// --- Look-ups ---------------------------------------------------------------------------------------

GlobalVarsInGame* GameManager::healthStore() {
    // The result is kept and the world is searched again only while the reference is empty. The
    // return value can still be null, so callers test it before they write health.
    if (!globalVars) globalVars = world().findFirst<GlobalVarsInGame>();
    if (!globalVars) engine::log::error("GameManager: no GlobalVarsInGame holds the hero's health");
    return globalVars.get();
}

// Looks the controller up on first need and keeps it. Null is a possible result: CheckHealth then
// skips the hero's reactions, while Dead gives up altogether.
PlayersController* GameManager::heroController() {
    if (!pContr) pContr = world().findFirst<PlayersController>();
    return pContr.get();
}

void GameManager::playSound(const std::string& name) {
    // A scene without a SoundManager just stays silent; the game logic around the sound carries
    // on.
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    if (soundManager) soundManager->Play(name, false);
}

// --- A hit ------------------------------------------------------------------------------------------

void GameManager::CheckHealth(engine::Object& player, engine::Object& collision) {
    GlobalVarsInGame* store = healthStore();
    // Set before the god-mode and damage checks, so a touch of lava is recorded even when the hit
    // turns out not to kill.
    if (collision.get<MovingLava>()) G::lavaDead = true;
    const HitSettings hurt = settingsOf(collision);
    PlayersController* pc = heroController();

    // God mode books no damage: a hit either returns at once or, from one of the deadly hazards,
    // leads to a delayed respawn. Once playerIsDeadOnGodMode is set this branch is skipped and the
    // check further down returns, so a further touch does not start a second respawn.
    if (G::godMode && !G::playerIsDeadOnGodMode) {
        G::godModeUsedDetected = true;
        if (!killsInGodMode(collision)) return;
        if (pc) {
            if (hurt.freezePlayer) pc->FreezePlayer();
            if (G::playerOnTrolley)
                pc->DealWithTheTrolleyDeadOnGod();
            else
                pc->DealWithTheDead();
        }
        G::playerIsBlinking = false;
        // The body is passed as a Ref because the routine goes on after this call has returned.
        // False leaves the stored health as it is, since this branch took none.
        startRoutine(DelayedDeadGod(engine::Ref<engine::Object>(player), false));
        return;
    }

    // An instant death jumps over the damage booking, so DamagePoints plays no part and neither
    // the helmet nor the armour is shown coming off.
    if (hurt.instantDeath && !G::godMode) {
        if (hurt.freezePlayer && pc) pc->FreezePlayer();
    } else {
        if (G::godMode || G::playerIsDeadOnGodMode) return;
        pOneScript = player.get<PlayerOneScript>();
        if (!pOneScript) {
            engine::log::error("GameManager: the hit object '" + player.path() + "' is not a hero body");
            return;
        }
        // With 3 health and 1 point of damage, the first hit leaves 2 and costs the helmet, the
        // second leaves 1 and costs the armour, and the third leaves 0 and goes on to the death
        // below.
        int health = pOneScript->playerHealth - hurt.DamagePoints;
        pOneScript->playerHealth = health;
        // Body and store each hold the health and must be written together: the store outlives the
        // body, which can be replaced a few lines further on.
        if (store) store->playerHealth = health;
        if (health >= 1) LoseArmorSound();
        VisualyHealth(player, &collision);
        // Tests the local copy, not the body, because VisualyHealth may just have handed that body
        // over for destruction.
        if (health > 0) return;
    }

    // The hero is dead; a placed statue only puts him back at it.
    G::playerIsBlinking = false;
    // With a statue the life count stays untouched and true asks DeadGod to refill the health.
    // Without one, Dead takes a life.
    if (G::ephemeralCheckpointEnabled) {
        if (pc) pc->DealWithTheDead();
        startRoutine(DelayedDeadGod(engine::Ref<engine::Object>(player), true));
    } else {
        Dead();
    }
}

// Spends one life and passes the death on to the controller. With 1 life left, the health is
// refilled, the "dead" sound plays and lives becomes 0; with 0 left, the music is muted,
// "reallyDead" plays and lives becomes -1.
void GameManager::Dead() {
    PlayersController* pc = heroController();
    if (!pc) {
        engine::log::error("GameManager: no PlayersController to play the death");
        return;
    }
    // Several hazards can hit during one death; without this check each would take another life.
    if (pc->isDead) return;
    if (G::lives > 0) {
        playSound("dead");
        if (GlobalVarsInGame* store = healthStore()) store->playerHealth = store->startingHealth;
    }
    if (G::lives == 0) {
        if (!soundManager) soundManager = world().findFirst<SoundManager>();
        if (soundManager && soundManager->audioSrcMusic && soundManager->audioSrcMusic->isPlaying())
            soundManager->audioSrcMusic->volume = 0;
        playSound("reallyDead");
    }
    // Must stay below both tests. Taken off earlier, the last spare life would go from 1 to 0 and
    // also set off the final-death music and sound.
    --G::lives;
    pc->PlayerIsDead(true);
}

void GameManager::LoseArmorSound() {
    static const char* const names[] = {"hitArmor0", "hitArmor1", "hitArmor2"};
    playSound(names[engine::Random::global().integer(0, 3)]);
}

// Matches the hero's look to the health already stored in the body: 2 drops the helmet, 1 swaps
// the whole body for the armourless one, and other values change nothing. It books no damage
// itself, so the caller must have set playerHealth first.
void GameManager::VisualyHealth(engine::Object& player, engine::Object* collision) {
    // An electric hit still costs health but leaves the look alone; the same goes for a body that
    // is already electrified.
    if (collision && settingsOf(*collision).electricShock) return;
    PlayerOneScript* body = player.get<PlayerOneScript>();
    if (!body || body->isElectrified) return;

    if (body->playerHealth == 1) {
        engine::Vec3 at = player.position();
        // Looked up before the new body is made. Afterwards the search could return the new one,
        // and the old body would stay in the scene beside it.
        engine::Ref<PlayerOneScript> current = world().findFirst<PlayerOneScript>();
        engine::Object* naked =
            engine::instantiate(world(), playerOneNaked, engine::Vec3{at.x, at.y, 0}, engine::Quat::identity());
        if (GlobalVarsInGame* store = healthStore()) store->playerHealth = 1;
        PlayerOneScript* nakedBody = naked ? naked->get<PlayerOneScript>() : nullptr;
        if (!nakedBody) {
            // Without an armourless body the armoured one stays, so the hero is never lost.
            engine::log::error("GameManager: playerOneNaked made no hero body");
            // Removes the useless instance again, so a wrongly set up template leaves no stray
            // object next to the hero.
            if (naked) world().destroy(naked);
            return;
        }
        // The old body goes only once its replacement is known to be usable. The comparison keeps
        // the new body from being destroyed by mistake.
        if (current && current.get() != nakedBody) world().destroy(&current->object());
        nakedBody->LoseArmour();
        // The new body starts out unable to take damage and blinking, so the hazard that broke the
        // armour, which may still be touching, cannot take the last point straight away.
        nakedBody->canReciveDamage = false;
        nakedBody->startBlinking = true;
    } else if (body->playerHealth == 2) {
        body->LoseHelmet();
    }
}

void GameManager::StartingVisualHealth(engine::Object& player) {
    // There is no hit at the start, so null skips the electric-shock test and the look follows
    // from the body's health alone.
    VisualyHealth(player, nullptr);
}

// --- Respawns without a lost life -------------------------------------------------------------------

engine::Routine GameManager::DelayedDeadGod(engine::Ref<engine::Object> player, bool restoreHealth) {
    co_await engine::waitGame(kDeadGodDelay);
    // The body may have been destroyed during the wait, for instance by an armour change; the
    // respawn is then dropped.
    if (player) DeadGod(player.get(), restoreHealth);
}

void GameManager::DeadGod(engine::Object* player, bool restoreHealth) {
    // Two deaths close together start two routines. The first to finish sets the cooldown to 1,
    // which frame() counts down, and a second one arriving before it runs out does nothing.
    if (DeadGodCoolDown > 0) return;
    DeadGodCoolDown = 1;
    Respawning(player);
    if (restoreHealth)
        if (GlobalVarsInGame* store = healthStore()) store->playerHealth = store->startingHealth;
    if (PlayersController* pc = heroController()) pc->isHurt = false;
    // Comes after Respawning, which still needs the old body as its argument.
    if (player) world().destroy(player);
    G::playerIsBlinking = false;
}

// --- The respawn sequence ---------------------------------------------------------------------------

void GameManager::Respawning(engine::Object* player) {
    if (G::respawnCalled) return;

    // A hero who died on the ride gets his trolley state cleared first and then a fresh trolley
    // and rocks. Off the ride they are rebuilt only in scenes where both templates are set.
    if (G::playerOnTrolley) {
        if (auto changer = world().findFirst<Map03DemoMusicChanger>()) changer->ResetBools();
        if (auto music = world().findFirst<Map04BackgroundMusic>()) music->ResetBools();
        G::playerIsBlinking = false;
        G::playerOnTrolley = false;
        PrepareTrolleyAndRocks();
    } else if (startingRocks && newTrolley) {
        PrepareTrolleyAndRocks();
    }

    // The lock covers the platforms, the placing of the hero and the map hazards below. A nested
    // call to Respawning during that stretch returns at once instead of placing a second hero.
    G::respawnCalled = true;
    G::playerHasToRespawn = true;
    RespawnLockRelease release;

    if (!platCont) platCont = world().findFirst<PlatformController>();
    if (platCont) platCont->RestorePlatformRot();

    if (!respawn) respawn = world().findFirst<Respawn>();
    if (respawn)
        respawn->RespawnPlayer(player);
    else
        engine::log::error("GameManager: no Respawn in the scene; the hero is not placed again");

    // At most one map manager is reset; if a scene held both, Map07Manager would win.
    if (!map07Manager) map07Manager = world().findFirst<Map07Manager>();
    if (!map08Manager) map08Manager = world().findFirst<Map08Manager>();
    if (map07Manager)
        map07Manager->RestoreLavaAndPlatsNow();
    else if (map08Manager)
        map08Manager->RestoreWallPosNow();
}

// Replaces the trolley and the rocks with new instances at their starting positions. A failure
// while removing the old ones is logged and the new ones are still made.
void GameManager::PrepareTrolleyAndRocks() {
    try {
        if (engine::Ref<Trolley> trolley = world().findFirst<Trolley>()) {
            // The ride's hero must not stand on a trolley that is leaving.
            trolley->object().setTag("Ground");
            world().destroy(&trolley->object());
        }
        if (engine::Ref<RockExplode> rocks = world().findFirst<RockExplode>()) world().destroy(&rocks->object());
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }

    engine::Object* trolley = nullptr;
    engine::Object* rocks = nullptr;
    if (newTrolley)
        trolley = engine::instantiate(world(), newTrolley, engine::Vec3{startingTrolleyPos.x, startingTrolleyPos.y, 0},
                                      engine::Quat::identity());
    if (startingRocks)
        rocks = engine::instantiate(world(), startingRocks, engine::Vec3{startingRocksPos.x, startingRocksPos.y, 0},
                                    engine::Quat::identity());
    // The new grabber has to be pointed at the new rocks, since a link to the old ones would lead
    // to destroyed objects. Without a rocks template the link becomes null.
    if (!trolley) return;
    if (TrolleyGrabber* grabber = trolley->findInChildren<TrolleyGrabber>(true)) grabber->rockIsTrigger = rocks;
}

// --- The ends of a game over ------------------------------------------------------------------------

void GameManager::ShowDeadScreen() {
    if (canvasDied)
        canvasDied->setOwnActive(true);
    else
        engine::log::error("GameManager: canvasDied is not set; no death screen to show");
}

void GameManager::GameOver() {
    if (engine::Ref<EndMap> exit = world().findFirst<EndMap>(true))
        exit->GameOver();
    else
        engine::log::error("GameManager: no EndMap in the scene; the game cannot end");
}

void GameManager::RebootLvl() {
    // Forgetting the checkpoint makes the reloaded map start from its beginning rather than from
    // the last one reached.
    G::lastCheckPointMap.reset();
    G::gonnaChangeScene = true;
    const engine::SceneInfo& active = world().activeScene();
    if (active.index >= 0)
        world().load(active.index);
    else
        world().load(active.name);
    // The scene changes at the end of the frame, so the state is reset before the reloaded map starts.
    if (GlobalVarsInGame* store = healthStore()) store->resetFor(ResetMoment::LevelReload);
}

} // namespace game
