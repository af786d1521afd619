#include "game/hero/weapons/item_manager_radial.hpp"

#include "engine/anim/state_animator.hpp"
#include "engine/app/application.hpp"
#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

// The hide animation's length: the buttons go off when it is over.
constexpr double kHideSeconds = 0.5;

} // namespace

void ItemManagerRadial::describe(engine::TypeBuilder<ItemManagerRadial>& t) {
    describeMenu(t);
    t.method("DisableInvoked", &ItemManagerRadial::DisableInvoked);
}

void ItemManagerRadial::begin() {
    ItemMenu::begin();
    if (!animator) animator = object().get<engine::StateAnimator>();
    previousStatueForbiddenState = G::statueForbbiden;
}

void ItemManagerRadial::frame() {
    if (G::statueForbbiden == previousStatueForbiddenState || !statuebtn) return;
    // The ban follows the hero in and out of a no-statue zone while the menu shows; a closed menu takes
    // the state when it opens.
    engine::Canvas* c = canvas();
    if (c && c->enabled()) StatueCase(*statuebtn);
    previousStatueForbiddenState = G::statueForbbiden;
}

bool ItemManagerRadial::offered(const std::string& name) const {
    if (name == "BtnBow") return G::hasBow && G::arrowsCount > 0;
    if (name == "BtnPlunger") return G::hasBow && G::plungerCount > 0;
    return ItemMenu::offered(name);
}

void ItemManagerRadial::ControlBtnsEnabler() {
    if (animator) animator->setTriggerParam("Show");
    if (!statuebtn)
        for (const engine::Ref<engine::Button>& button : buttons)
            if (button && button->object().name() == "BtnEpStatue") statuebtn = button;
    previousStatueForbiddenState = G::statueForbbiden;
    ItemMenu::ControlBtnsEnabler();
    engine::Ui& ui = app().module<engine::Ui>();
    if (ui.selected()) return;
    for (const engine::Ref<engine::Button>& button : buttons)
        if (button && button->object().activeInTree() && button->interactive) {
            ui.select(&button->object());
            return;
        }
}

void ItemManagerRadial::ControlBtnsDisabler() {
    if (animator) animator->setTriggerParam("Hide");
    // Letting go takes the item the stick points at. Only this menu's own buttons count: a selection
    // left on another panel must not be pressed by the release.
    engine::Object* selected = app().module<engine::Ui>().selected();
    if (selected && selected != BtnExit.get())
        for (const engine::Ref<engine::Button>& button : buttons)
            if (button && &button->object() == selected) {
                if (button->interactive) button->clicked().fire();
                break;
            }
    callLater("DisableInvoked", kHideSeconds);
}

void ItemManagerRadial::DisableInvoked() {
    ItemMenu::ControlBtnsDisabler();
}

void ItemManagerRadial::afterEquip() {
    app().module<engine::Ui>().clearSelection();
}

void ItemManagerRadial::Exit() {
    if (!playersController) playersController = world().findFirst<PlayersController>();
    if (playersController) playersController->MenuItemsRadialDisable();
}

} // namespace game
