/*
 * Shows the credit canvases in turn, each held for displayDuration and faded out before the next
 * appears. ActivateFakeCredits picks the kind of run and starts the ShowCredits routine, which
 * finishes by calling OnCreditsComplete. Real credits then end the game through EndMap::NextLevel,
 * while false ones hand back to the boss map. fakeCreditsActive is read both for the number of
 * canvases and for the ending, so it must not change during a run.
 */
#include "game/flow/chain/final_credits_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/enemies/boss/map09_manager.hpp"
#include "game/enemies/boss/map09_sound_manager.hpp"
#include "game/flow/chain/end_map.hpp"
#include "game/menus/screens/fade_canvas.hpp"

namespace game {

namespace {
// The false credits stop after the first two canvases.
constexpr int kFakeCreditsCount = 2;

// Gives null both for an unset reference and for an object without a FadeCanvas, so callers need a
// single check.
FadeCanvas* fadeOf(const engine::Ref<engine::Object>& o) {
    return o ? o->get<FadeCanvas>() : nullptr;
}
} // namespace

void FinalCreditsManager::describe(engine::TypeBuilder<FinalCreditsManager>& t) {
    using F = FinalCreditsManager;
    t.field("canvasCredTXT", &F::canvasCredTXT)
        .field("canvasCredTXT1", &F::canvasCredTXT1)
        .field("canvasCredTXT2", &F::canvasCredTXT2)
        .field("canvasCredTXT3", &F::canvasCredTXT3)
        .field("canvasCredTXT4", &F::canvasCredTXT4)
        .field("displayDuration", &F::displayDuration);
    t.method("ActivateFakeCredits", &F::ActivateFakeCredits).method("OnCreditsComplete", &F::OnCreditsComplete);
}

void FinalCreditsManager::begin() {
    creditCanvases = {canvasCredTXT, canvasCredTXT1, canvasCredTXT2, canvasCredTXT3, canvasCredTXT4};
}

void FinalCreditsManager::ActivateFakeCredits(bool creditsAreFake) {
    fakeCreditsActive = creditsAreFake;
    if (auto* own = get<FadeCanvas>()) own->ShowUI();
    currentCanvasIndex = 0;
    engine::log::info(creditsAreFake ? "The credits roll (false ones)" : "The credits roll");
    startRoutine(ShowCredits());
}

engine::Routine FinalCreditsManager::ShowCredits() {
    // Fills the list when the credits are started before begin has run.
    if (creditCanvases.empty()) begin();
    // A false run shows 2 canvases, a real one all 5 that begin lists.
    const int count = fakeCreditsActive ? kFakeCreditsCount : static_cast<int>(creditCanvases.size());
    engine::Ref<FadeCanvas> last;
    for (currentCanvasIndex = 0; currentCanvasIndex < count; ++currentCanvasIndex) {
        engine::Ref<FadeCanvas> fade = fadeOf(creditCanvases[static_cast<size_t>(currentCanvasIndex)]);
        if (!fade) {
            engine::log::error("FinalCreditsManager: credit canvas " + std::to_string(currentCanvasIndex) +
                               " has no fade canvas; skipped");
            continue;
        }
        fade->ShowUI();
        engine::log::info("Credits: canvas " + std::to_string(currentCanvasIndex + 1) + " of " + std::to_string(count));
        co_await engine::waitGame(displayDuration);
        fade->HideUI();
        // An empty reference also ends the wait, so a canvas destroyed during its fade does not
        // hold up the credits for good.
        co_await engine::until([fade] { return !fade || fade->IsFadeComplete; });
        last = fade;
    }
    // If every canvas was skipped, last is empty and this passes at once, so the ending is still
    // reached.
    co_await engine::until([last] { return !last || last->IsFadeComplete; });
    OnCreditsComplete();
}

void FinalCreditsManager::OnCreditsComplete() {
    if (!fakeCreditsActive) {
        engine::log::info("The credits are over; the game ends");
        if (auto end = world().findFirst<EndMap>())
            end->NextLevel();
        else
            engine::log::error("FinalCreditsManager: no EndMap in the scene; the game cannot end");
        return;
    }
    if (auto sound = world().findFirst<Map09SoundManager>(true)) sound->ChangeTomap09BreakMusic();
    // Once this is cleared, a further call of OnCreditsComplete takes the real ending.
    fakeCreditsActive = false;
    auto map = world().findFirst<Map09Manager>(true);
    if (map) map->ShowPlatforms();
    // Goes through the whole list, including canvases a false run never showed. The hiding does
    // not depend on the map manager, so the credits leave the screen even if none is found.
    for (auto& canvas : creditCanvases)
        if (auto* fade = fadeOf(canvas)) fade->HideUI();
    if (auto* own = get<FadeCanvas>()) own->HideUI();
    // Comes last, after the platforms are shown and the canvases have been told to hide.
    if (map) map->SpeakAfterFakeCredits();
}

} // namespace game
