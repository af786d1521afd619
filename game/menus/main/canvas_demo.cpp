/*
 * Fades a canvas in on enabling and hands control back to the main menu after its close button is
 * pressed. Both follow-up steps are scheduled by name: the close button gets the focus after
 * kSelectDelay, and DisableCanvas runs kCloseDelay after the fade-out begins.
 */
#include "game/menus/main/canvas_demo.hpp"

#include "engine/app/application.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_alpha.hpp"
#include "engine/ui/ui.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/menus/screens/fade_canvas.hpp"

namespace game {
namespace {

constexpr double kSelectDelay = 0.5;
constexpr double kCloseDelay = 1.0;

} // namespace

void CanvasDemo::describe(engine::TypeBuilder<CanvasDemo>& t) {
    t.field("mainMenuCanvas", &CanvasDemo::mainMenuCanvas);
    t.method("BtnCloseDemoCanvas", &CanvasDemo::BtnCloseDemoCanvas)
        .method("SelectBtnDelayed", &CanvasDemo::SelectBtnDelayed)
        .method("DisableCanvas", &CanvasDemo::DisableCanvas);
}

void CanvasDemo::onEnable() {
    if (auto* fade = get<FadeCanvas>()) fade->ShowUI();
    callLater("SelectBtnDelayed", kSelectDelay);
}

void CanvasDemo::onDisable() {
    // Leaves the canvas transparent, so the next enable starts its fade from nothing.
    if (auto* group = get<engine::CanvasAlpha>()) group->alpha = 0;
}

void CanvasDemo::SelectBtnDelayed() {
    if (engine::Object* close = world().findByName("BtnCloseDemoAdv")) app().module<engine::Ui>().select(close);
}

void CanvasDemo::BtnCloseDemoCanvas() {
    if (auto* fade = get<FadeCanvas>()) fade->HideUI();
    // The object has to stay active while the fade runs; switching it off at once would cut the
    // fade short.
    callLater("DisableCanvas", kCloseDelay);
}

void CanvasDemo::DisableCanvas() {
    GlobalVarsInGame::endDemo = false;
    if (mainMenuCanvas) mainMenuCanvas->setOwnActive(true);
    // Comes last, once the main menu is active again; it also brings on onDisable.
    object().setOwnActive(false);
}

} // namespace game
