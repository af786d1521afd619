// The hero's end states: the death with its corpse (input off, corpse layers, the dropped items, the hop
// through the ground or the sinking), the hand-off to the respawn one second later, the revival of the
// new body, the electrocution jolt and the walk through the exit door.
#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/mathf.hpp"
#include "engine/core/project.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/render/sprite_view.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

namespace {
// Seconds from the death until the respawn.
constexpr double kRespawnPause = 1;
// Seconds from a death in water until the body sinks.
constexpr double kSinkingDelay = 0.1;
} // namespace

using G = GlobalVarsInGame;

namespace {
// The corpse's hop before it falls through the ground.
constexpr engine::Vec2 kDeathHop{0, 10};
// The electrocution jolt: upward kicks every `kShockDelay` s for `kShockDuration` s.
constexpr float kShockDuration = 1;
constexpr float kShockImpulse = 3;
// With a duration of 1 s this gives five kicks, at about 0, 0.2, 0.4, 0.6 and 0.8 s.
constexpr float kShockDelay = 0.2f;
// Walking out through the exit door, in units per second.
constexpr float kExitWalkSpeed = 3;
} // namespace

// callLater finds "PauseToRespawn" and "SinkingDeath" by these strings, so a renamed method needs
// its name changed in both places.
void PlayersController::describeDeath(engine::TypeBuilder<PlayersController>& t) {
    using P = PlayersController;
    t.method("PlayerIsDead", &P::PlayerIsDead)
        .method("DealWithTheDead", &P::DealWithTheDead)
        .method("DealWithTheTrolleyDeadOnGod", &P::DealWithTheTrolleyDeadOnGod)
        .method("PauseToRespawn", &P::PauseToRespawn)
        .method("ChangePlayerLayers", &P::ChangePlayerLayers)
        .method("LoseWhatYouCarry", &P::LoseWhatYouCarry)
        .method("JumpingDeath", &P::JumpingDeath)
        .method("DeadJumping", &P::DeadJumping)
        .method("SinkingDeath", &P::SinkingDeath)
        .method("RestorePlayerTrigger", &P::RestorePlayerTrigger)
        .method("Electrified", &P::Electrified)
        .method("ExitCompleteLvl", &P::ExitCompleteLvl)
        .method("AnimCompleteLvl", &P::AnimCompleteLvl);
    t.routine("ShakeVelocity", &P::ShakeVelocity);
}

// --- Death and revival ------------------------------------------------------------------------------

void PlayersController::PlayerIsDead(bool _isDead) {
    GetPlayer();
    // The rope and the ledge are let go before anything else, because each holds the body: the
    // rope by its joint, the ledge by switching gravity off.
    if (isAttached) Detach(true);
    if (isGrabbing) CancelLedge();
    isDead = _isDead;
    G::playerIsDead = _isDead;

    if (_isDead) {
        DealWithTheDead();
        // Only a negative count ends the game; at 0 lives the hero still respawns. The death
        // screen and the respawn exclude each other, so no respawn is scheduled behind the screen.
        if (G::lives < 0) {
            if (!gM) gM = world().findFirst<GameManager>();
            if (gM)
                gM->ShowDeadScreen();
            else
                engine::log::error("PlayersController: no GameManager to show the death screen");
        } else {
            callLater("PauseToRespawn", kRespawnPause);
        }
        isHurt = false;
        return;
    }

    // The rest is the revival, for a call with false. It takes back what the death changed: the
    // trigger set by DeadJumping, without which the body would fall through the ground, and the
    // input switched off by DealWithTheDead.
    RestoreAnims();
    if (cc) cc->setTrigger(false);
    EnableInGameInput();
}

// Turns the hero into a corpse. The input goes off first, then come the skull, the layers, the
// dropped items and last the way the body leaves: sinking in water or hopping elsewhere. The
// respawn is not started here but by PlayerIsDead.
void PlayersController::DealWithTheDead() {
    GetPlayer();
    DisableInGameInput();
    if (G::godMode) G::playerIsDeadOnGodMode = true;
    engine::Vec3 at = playerOne ? playerOne->position() : engine::Vec3{};
    if (trueDeadSkull) engine::instantiate(world(), trueDeadSkull, at, engine::Quat::identity());
    RestoreAnims();

    // Death in lava puts the sprites on "EnemiesSL" and an ordinary death on "TOP". On the trolley
    // or in water, without lava, ChangePlayerLayers is not called, so the physics layer stays as
    // it was too.
    if (G::lavaDead) {
        ChangePlayerLayers("EnemiesSL");
        engine::log::info("LavadeadTrue");
    } else if (!G::playerOnTrolley && !isSwimming) {
        ChangePlayerLayers("TOP");
    }
    // The trolley keeps its ride; its own reset handles it.
    if (!G::playerOnTrolley && rB) rB->setVelocity({0, 0});

    LoseWhatYouCarry();
    // In water the body does not hop and does not become a trigger; SinkingDeath follows 0.1 s
    // later.
    if (isSwimming) {
        if (deadBubbles) engine::instantiate(world(), deadBubbles, at, engine::Quat::identity());
        callLater("SinkingDeath", kSinkingDelay);
    } else {
        JumpingDeath();
    }
    // Outside god mode the lost life plays its own sound.
    if (G::godMode) PlaySound("dead");
    SetAnimBool("die", true);
}

// A lighter death that only leaves the skull and plays the sound. The input, the layers, the
// carried items and the death flags stay untouched.
void PlayersController::DealWithTheTrolleyDeadOnGod() {
    GetPlayer();
    engine::Vec3 at = playerOne ? playerOne->position() : engine::Vec3{};
    if (trueDeadSkull) engine::instantiate(world(), trueDeadSkull, at, engine::Quat::identity());
    PlaySound("dead");
}

void PlayersController::PauseToRespawn() {
    try {
        engine::Ref<PlayerOneScript> body = world().findFirst<PlayerOneScript>();
        // The error is caught below, so a body that is already gone is logged and the respawn
        // still goes ahead.
        if (!body) throw engine::MissingReference("PauseToRespawn: there is no hero body to remove");
        world().destroy(&body->object());
    } catch (const std::exception& e) {
        engine::log::error(e.what());
    }
    if (!gM) gM = world().findFirst<GameManager>();
    if (gM)
        gM->Respawning(playerOne.get());
    else
        engine::log::error("PlayersController: no GameManager to respawn the hero");
}

// Layer names the sorting layer of the sprites; the physics layer becomes "Remains" whatever is
// passed.
void PlayersController::ChangePlayerLayers(const std::string& Layer) {
    if (!playerOne) return;
    engine::Object& body = *playerOne;
    int remains = engine::Layers::index("Remains");
    if (remains >= 0) {
        body.setLayer(remains);
        // Only the direct children change their physics layer, while the sprites below are
        // searched for through the whole body.
        for (engine::Object* child : body.children())
            child->setLayer(remains);
    } else {
        engine::log::error("PlayersController: the project has no layer \"Remains\"");
    }
    for (engine::SpriteView* sprite : body.findAllInChildren<engine::SpriteView>(true))
        sprite->sortingLayer = Layer;
}

void PlayersController::LoseWhatYouCarry() {
    if (!playerOne) return;
    engine::Vec3 p = playerOne->position();
    engine::Vec3 at{p.x, p.y + 0.5f, 0};
    // Stays null when none of the four weapons is in hand, so bombs or the statue leave nothing
    // behind. Only one weapon falls, but an owned shield falls as well.
    const engine::TemplateRef* dropped = nullptr;
    if (swordEquiped) {
        dropped = &fallingSword;
    } else if (bowEquiped) {
        dropped = &fallingBow;
    } else if (torchEquiped) {
        dropped = &fallingTorch;
        G::torchIsOn = false;
    } else if (hammerEquiped) {
        dropped = &fallingHammer;
    }
    // The first test covers empty hands, the second a weapon whose falling template is not set.
    if (dropped && *dropped) engine::instantiate(world(), *dropped, at, engine::Quat::identity());
    if (G::hasShield && fallingShield) engine::instantiate(world(), fallingShield, at, engine::Quat::identity());

    if (!wP) wP = world().findFirst<WeaponController>();
    if (wP) {
        // The pieces on the ground stand in for the weapons, so those in hand and on the back are
        // hidden.
        wP->HideEquippedWeapons(false);
        wP->HideWeaponsOnBack();
    }
}

void PlayersController::JumpingDeath() {
    if (G::playerOnTrolley || !rB) return;
    // A hero who died on a ladder still has gravity switched off and would otherwise not fall back
    // after the hop.
    rB->setGravityScale(startingGravity);
    DeadJumping();
}

void PlayersController::DeadJumping() {
    if (!rB) return;
    // A frozen hero only falls; the trolley's ride is its own.
    if (!moved && !G::playerOnTrolley) {
        // Clearing the velocity first gives each hop the same height, whether he was running or
        // falling.
        rB->setVelocity({0, 0});
        newVelocity = {0, 0};
        newForce = kDeathHop;
        rB->applyImpulse(kDeathHop);
    }
    // As a trigger the body no longer collides with the ground and drops through it. This also
    // applies to a frozen hero, who gets no hop. RestorePlayerTrigger and the revival in
    // PlayerIsDead undo it.
    if (cc) cc->setTrigger(true);
}

void PlayersController::SinkingDeath() {
    if (!rB) return;
    rB->setGravityScale(startingGravity);
    // The extra mass adds up with each call: a mass of 1 becomes 1.25, then 1.5.
    rB->setMass(rB->mass() + 0.25f);
}

void PlayersController::RestorePlayerTrigger() {
    if (cc) cc->setTrigger(false);
}

// --- Electrocution ----------------------------------------------------------------------------------

void PlayersController::Electrified() {
    GetPlayer();
    isElectrified = true;
    // Holds him in place sideways so that the kicks move him only up and down; ShakeVelocity
    // replaces this at its end.
    if (rB) rB->setConstraints(engine::BodyConstraints::FreezeX);
    SetAnimBool("electrified", true);
    startRoutine(ShakeVelocity());
}

// Kicks the body upwards, waits and repeats until the duration is used up, then ends the
// electrified state. rB is tested again after each wait because the body may be gone by then.
engine::Routine PlayersController::ShakeVelocity() {
    if (rB) newVelocity = {0, rB->velocity().y};
    float elapsed = 0;
    while (elapsed < kShockDuration) {
        if (rB) rB->applyImpulse({0, kShockImpulse});
        co_await engine::waitGame(kShockDelay);
        elapsed += kShockDelay;
    }
    isElectrified = false;
    SetAnimBool("electrified", false);
    if (rB) rB->setConstraints(engine::BodyConstraints::FreezeRotation);
}

// --- Level exit -------------------------------------------------------------------------------------

void PlayersController::ExitDoor(engine::Object& exitDoor) {
    // The input goes off even while he is in the air, but the walk begins only on a call made when
    // he stands on the ground.
    DisableInGameInput();
    if (!isGrounded) return;
    // The target is the door's third child, so the order of the door's children matters.
    exitPoint = exitDoor.child(2);
    if (!exitPoint) {
        engine::log::error("PlayersController: the exit door '" + exitDoor.path() + "' has no walk-in target");
        return;
    }
    goToExit = true;
}

void PlayersController::ExitCompleteLvl() {
    GetPlayer();
    if (!playerOne || !exitPoint) return;
    SetAnimBool("walking", true);
    // Meant to be called once per frame: at 60 frames per second a step is 3 / 60 = 0.05 units.
    // The position is set directly, without using the body's velocity.
    float step = kExitWalkSpeed * static_cast<float>(world().clock().frameDt());
    playerOne->setPosition(engine::mathf::approach(playerOne->position(), exitPoint->position(), step));
}

void PlayersController::AnimCompleteLvl() {
    GetPlayer();
    if (animator) animator->setTriggerParam("fallLvlComp");
}

} // namespace game
