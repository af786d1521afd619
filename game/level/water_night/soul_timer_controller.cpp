/*
 * Counts souls against the hero while he is in the dark. Each frame weighs conversation, light and
 * night mode against soulActivated, which marks a run as started, and starts or stops the
 * SpawnSouls routine held in run_. The routine does the waiting and keeps its progress in
 * instantiatedSouls, which is also the next index into souls. Wherever frame stops a run it resets
 * the flag, the handle and the count together, so the next run begins from zero.
 */
#include "game/level/water_night/soul_timer_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/render/force_field.hpp"
#include "engine/render/particles.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/game_manager.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {

using G = GlobalVarsInGame;

void SoulTimerController::describe(engine::TypeBuilder<SoulTimerController>& t) {
    using S = SoulTimerController;
    t.field("soulTimer", &S::soulTimer)
        .field("playerSoulsForceField", &S::playerSoulsForceField)
        .field("soulActivated", &S::soulActivated)
        .field("playerHasLight", &S::playerHasLight);
    t.method("PreparePlayer", &S::PreparePlayer).method("CancelSouls", &S::CancelSouls);
    t.routine("SpawnSouls", &S::SpawnSouls);
}

void SoulTimerController::begin() {
    playerOneScript = world().findFirst<PlayerOneScript>();
    soundManager = world().findFirst<SoundManager>();
    gM = world().findFirst<GameManager>();
}

// frame calls this on every frame of a conversation, mostly with run_ already empty, so stop has
// to accept an empty handle.
void SoulTimerController::stopRun() {
    stop(run_);
    run_ = {};
}

void SoulTimerController::setNightVolumes(bool fadeout, float volume) {
    if (!soundManager) return;
    for (const std::string& name : kNightSounds)
        soundManager->ChangeVolClip(name, fadeout, 1, volume);
}

void SoulTimerController::frame() {
    // Returning here also skips the light checks. With soulActivated cleared, a hero still in the
    // dark afterwards gets a new run with its full grace.
    if (G::isSpeaking) {
        soulActivated = false;
        stopRun();
        instantiatedSouls = 0;
        return;
    }
    const bool lit = PlayersController::HeroIsLit();
    if (lit) {
        playerHasLight = true;
        // The scattering and the fade happen once, on the first lit frame of a run; later lit
        // frames find the flag cleared.
        if (soulActivated) {
            soulActivated = false;
            stopRun();
            CancelSouls();
            setNightVolumes(true, 0);
            instantiatedSouls = 0;
        }
    } else if (playerHasLight) {
        playerHasLight = false;
        setNightVolumes(false, 1);
    }
    if (!soulActivated && G::nightMode && !lit && playerOneScript) {
        PreparePlayer();
        run_ = startRoutine(SpawnSouls());
        setNightVolumes(false, 1);
        if (soundManager)
            for (const std::string& name : kNightSounds)
                soundManager->Play(name, false);
        // Stays set even after SpawnSouls ends by itself, so a finished run is not started again
        // until light, a conversation or the loss of the hero's body clears it.
        soulActivated = true;
    }
    // A dead or replaced body ends the run; the new one starts afresh.
    if (!playerOneScript) {
        soulActivated = false;
        stopRun();
        instantiatedSouls = 0;
        // Repeats each frame until a hero is found. The start test is above, so a new run begins
        // on the next frame at the earliest.
        playerOneScript = world().findFirst<PlayerOneScript>();
    }
}

// Makes sure the hero carries a force field for the souls. One already on the body, such as the
// one CancelSouls disabled, is enabled again; otherwise a new one is made from the template and
// attached so that it moves with him.
void SoulTimerController::PreparePlayer() {
    if (!playerOneScript) {
        playerOneScript = world().findFirst<PlayerOneScript>();
        if (!playerOneScript) return;
    } else if (auto* field = playerOneScript->object().findInChildren<engine::ForceField>(true)) {
        field->setEnabled(true);
        return;
    }
    if (!playerSoulsForceField) return;
    engine::Object& body = playerOneScript->object();
    engine::Object* field = engine::instantiate(world(), playerSoulsForceField, body.position(), engine::Quat{});
    if (field) field->attachTo(&body);
}

engine::Routine SoulTimerController::SpawnSouls() {
    // The grace comes on top of the first wait: souls appear 5, 7, 9, 11 and 13 seconds into the
    // run, in game time.
    if (instantiatedSouls == 0) co_await engine::waitGame(kGraceSeconds);
    for (;;) {
        co_await engine::waitGame(kSoulSeconds);
        // The hero may have gone during the wait, so he is checked again before his body is used.
        if (!playerOneScript) co_return;
        engine::Object& body = playerOneScript->object();
        engine::Object* soul = engine::instantiate(world(), soulTimer, body.position(), engine::Quat{});
        if (!soul) {
            engine::log::error("SoulTimerController: the soul template '" + soulTimer.path() + "' makes no soul");
            co_return;
        }
        // The index runs from 0 to 4, because the count goes back to 0 at kSoulsToKill; at() would
        // throw beyond that.
        souls.at(static_cast<size_t>(instantiatedSouls)) = soul;
        ++instantiatedSouls;
        if (instantiatedSouls == kSoulsToKill) {
            engine::log::info("Player Killed by Souls!");
            if (!gM) gM = world().findFirst<GameManager>();
            if (gM) gM->CheckHealth(body, *soul);
            instantiatedSouls = 0;
            co_return;
        }
    }
}

// Does not destroy the souls: it disables the hero's force field and cuts the trails of their
// particles short. Empty slots are skipped, since a run can be cancelled before all five exist.
void SoulTimerController::CancelSouls() {
    engine::ForceField* field =
        playerOneScript ? playerOneScript->object().findInChildren<engine::ForceField>(true) : nullptr;
    if (field)
        field->setEnabled(false);
    else
        engine::log::info("No force field found");
    for (const engine::Ref<engine::Object>& soul : souls) {
        if (!soul) continue;
        for (engine::Particles* p : soul->findAllInChildren<engine::Particles>(true)) {
            p->trailLifetime = kCancelledTrailLifetime;
            p->trailRatio = kCancelledTrailRatio;
        }
    }
}

} // namespace game
