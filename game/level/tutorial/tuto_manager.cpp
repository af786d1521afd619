/*
 * Runs the tutorial from a per-frame pass and from calls by the zones. frame() reads the hero's
 * state, the pickup counts and the last checkpoint, then fades hint panels and restocks the
 * practice material; the lesson methods only fade panels. Panels are found by object name in
 * canvasTutos, so a renamed panel is passed over without a word. Barrels go round a loop:
 * TutoBarrelCounter keeps the barrels count, and when it falls to zero frame() books one
 * SpawnBarrel.
 */
#include "game/level/tutorial/tuto_manager.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_alpha.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/level/crates/delete_crates.hpp"
#include "game/level/tutorial/tuto_barrel_counter.hpp"
#include "game/menus/score/score_on_break_or_hurt.hpp"
#include "game/menus/score/score_script.hpp"
#include "game/menus/screens/fade_canvas.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
// A new barrel comes this long after the last one is gone.
constexpr double kBarrelDelay = 1;

// A panel without a CanvasAlpha counts as fully opaque, so show() logs a fade for it only if a
// fade-out is set.
float alphaOf(const engine::Object& panel) {
    const auto* group = panel.get<engine::CanvasAlpha>();
    return group ? group->alpha : 1.0f;
}
} // namespace

void TutoManager::describe(engine::TypeBuilder<TutoManager>& t) {
    using T = TutoManager;
    t.field("bombToInstantiate", &T::bombToInstantiate)
        .field("bombDispenser", &T::bombDispenser)
        .field("barrelToInstantiate", &T::barrelToInstantiate)
        .field("barrelDispenser", &T::barrelDispenser)
        .field("plungerToInstantiate", &T::plungerToInstantiate)
        .field("plungerDispenser", &T::plungerDispenser)
        .field("activateLookUpCanvas", &T::activateLookUpCanvas)
        .field("keepChecking", &T::keepChecking)
        .field("firstTime", &T::firstTime)
        .field("canvasTutos", &T::canvasTutos)
        .field("barrels", &T::barrels);
    // frame() asks callLater for SpawnBarrel by this string, so the two names must stay the same.
    t.method("LastJoke", &T::LastJoke)
        .method("TorchLighter", &T::TorchLighter)
        .method("LedgeAchieved", &T::LedgeAchieved)
        .method("ColumnsAchieved", &T::ColumnsAchieved)
        .method("OpenedChest", &T::OpenedChest)
        .method("HideJumpHere", &T::HideJumpHere)
        .method("HideSwingAndUp", &T::HideSwingAndUp)
        .method("SpawnBarrel", &T::SpawnBarrel);
}

void TutoManager::begin() {
    playersController = world().findFirst<PlayersController>();
    // A panel that cannot fade is a fault of the scene: said once here, then skipped like a missing one.
    for (size_t i = 0; i < canvasTutos.size(); ++i) {
        if (!canvasTutos[i])
            engine::log::error("TutoManager: hint panel " + std::to_string(i) + " is missing");
        else if (!canvasTutos[i]->get<FadeCanvas>())
            engine::log::error("TutoManager: hint panel '" + canvasTutos[i]->name() + "' has no FadeCanvas");
    }
    // A kind without a template passes in silence, since nothing would be made of it anyway.
    auto placed = [](const engine::TemplateRef& what, const engine::Ref<engine::Object>& where, const char* name) {
        if (what && !where) engine::log::error(std::string("TutoManager: no ") + name + "; none is made");
    };
    placed(bombToInstantiate, bombDispenser, "bombDispenser");
    placed(plungerToInstantiate, plungerDispenser, "plungerDispenser");
    placed(barrelToInstantiate, barrelDispenser, "barrelDispenser");
}

void TutoManager::frame() {
    // Looks again until a controller is there, so one that appears after begin() is still found.
    if (!playersController) playersController = world().findFirst<PlayersController>();
    PlayersController* pc = playersController.get();

    // canvasNothing is filled here, so the crate step below can fade that panel out only after the
    // hero has looked up inside the zone.
    if (activateLookUpCanvas && pc && pc->lookingUp) {
        canvasNothing = panel("Tuto_NothingHere");
        if (canvasNothing) show(*canvasNothing);
        hide("Tuto_LookUp");
    }
    if (pc && pc->isMovingCrates) {
        hide("Tuto_Grab");
        if (canvasNothing) hide(*canvasNothing);
    }
    if (pc && pc->isJumpingDown) hide("Tuto_GoDown");

    // Two things must hold: the hero's count is 0 or less, and the Ref to the last pickup is
    // empty. A pickup still lying at its dispenser therefore blocks a second one.
    if (G::bombCount <= 0 && !collectableBomb) restock(bombToInstantiate, bombDispenser, collectableBomb, "bomb");
    if (G::plungerCount <= 0 && !collectablePlunger)
        restock(plungerToInstantiate, plungerDispenser, collectablePlunger, "plunger");

    // spawned stays true from the booking until SpawnBarrel has run; without it, every frame of
    // the one-second wait would book another barrel.
    if (barrels <= 0 && !spawned) {
        spawned = true;
        callLater("SpawnBarrel", kBarrelDelay);
    }

    // The first pass stores the checkpoint, so the comparison below finds no difference yet. Say A
    // is lit: lastcheck becomes A and Tuto_Checkpoint1 stays. Once B replaces A, that panel fades
    // out and keepChecking ends the whole step.
    if (G::lastCheckPoint && keepChecking) {
        hide("Tuto_Checkpoint");
        if (firstTime) {
            lastcheck = G::lastCheckPoint;
            firstTime = false;
        }
        if (G::lastCheckPoint != lastcheck) {
            keepChecking = false;
            hide("Tuto_Checkpoint1");
        }
    }
}

void TutoManager::restock(const engine::TemplateRef& pickup, const engine::Ref<engine::Object>& dispenser,
                          engine::Ref<engine::Object>& current, std::string_view what) {
    // Without its template or its place the stock stays empty; the scene is at fault, not the hero.
    if (!pickup || !dispenser) return;
    engine::Object* made = engine::instantiate(world(), pickup, dispenser->position(), engine::Quat::identity());
    if (!made) return;
    // Filling the caller's Ref is what keeps frame() from making another pickup. When nothing
    // could be made it stays empty, and the next frame tries again.
    current = made;
    // A dispensed pickup never scores: the first child with a score gets 0.
    for (int i = 0; i < made->numChildren(); ++i) {
        if (auto* score = made->child(i)->get<ScoreScript>()) {
            score->score = 0;
            break;
        }
    }
    engine::log::info("Tutorial: a new " + std::string(what) + " pickup at its dispenser");
}

void TutoManager::SpawnBarrel() {
    if (barrelToInstantiate && barrelDispenser) {
        engine::Object* barrel =
            engine::instantiate(world(), barrelToInstantiate, barrelDispenser->position(), engine::Quat::identity());
        if (barrel) {
            // The score is looked for on the barrel itself, not on its children as in restock().
            if (auto* score = barrel->get<ScoreOnBreakOrHurt>()) score->score = 0;
            // The counter raises barrels when it begins and lowers it when the barrel goes.
            // Without it the count would stay at zero and new barrels would keep coming.
            barrel->add<TutoBarrelCounter>();
            barrel->add<DeleteCrates>();
            engine::log::info("Tutorial: a new practice barrel at its dispenser");
        }
    }
    // Cleared even if no barrel was made, so frame() can book another try while the count is still
    // zero.
    spawned = false;
}

// Compares whole names, case included, and skips empty entries; of two panels with the same name
// the earlier one wins.
engine::Object* TutoManager::panel(std::string_view name) const {
    for (const engine::Ref<engine::Object>& p : canvasTutos)
        if (p && p->name() == name) return p.get();
    return nullptr;
}

void TutoManager::show(std::string_view name) {
    if (engine::Object* p = panel(name)) show(*p);
}

void TutoManager::hide(std::string_view name) {
    if (engine::Object* p = panel(name)) hide(*p);
}

void TutoManager::show(engine::Object& p) {
    FadeCanvas* fade = p.get<FadeCanvas>();
    if (!fade) return;
    // The conditions hold for many frames: only the first request of a fade is worth a line.
    if (!fade->fadeIn && (fade->fadeOut || alphaOf(p) < 1))
        engine::log::info("Tutorial: hint \"" + p.name() + "\" fades in");
    // Called on every request, also when no line was logged: the test above limits the log alone.
    fade->ShowUI();
}

void TutoManager::hide(engine::Object& p) {
    FadeCanvas* fade = p.get<FadeCanvas>();
    if (!fade) return;
    // At alpha 0 with no fade set, nothing is logged. At alpha 0.4 during a fade-in the line
    // appears, since the panel now turns back.
    if (!fade->fadeOut && (fade->fadeIn || alphaOf(p) > 0))
        engine::log::info("Tutorial: hint \"" + p.name() + "\" done, fades out");
    fade->HideUI();
}

// The two halves do not depend on each other: if one panel is not in the list, the other still
// fades.
void TutoManager::LastJoke() {
    hide("Tuto_ClimbJoke");
    show("Tuto_ClimbJoke1");
}

void TutoManager::TorchLighter() {
    hide("Tuto_Torcheckpoint");
}

void TutoManager::LedgeAchieved() {
    hide("Tuto_Ledge");
}

void TutoManager::ColumnsAchieved() {
    hide("Tuto_HitMe");
}

void TutoManager::OpenedChest() {
    hide("Tuto_Chest");
}

void TutoManager::HideJumpHere() {
    hide("Tuto_JumpHere");
}

// Fades three panels on one arrival, whether or not the hero did what each of them asks.
void TutoManager::HideSwingAndUp() {
    hide("Tuto_UpHere");
    hide("Tuto_Swing");
    hide("Tuto_Run");
}

} // namespace game
