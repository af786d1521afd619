// The hero controller's item menus: the menu-items input opens and closes the list menu over the hero;
// a tap of the next- or previous-item input cycles the item in hand, while a hold opens the radial menu,
// steered with the right stick, until it is let go.
#include <cstdio>
#include <string>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/input/action_event.hpp"
#include "engine/input/input_action.hpp"
#include "engine/input/player_controls.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/weapons/item_manager.hpp"
#include "game/hero/weapons/item_manager_radial.hpp"
#include "game/hero/weapons/radial_menu_navigation.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "game/menus/touch/personalize_controls.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;
using engine::ActionPhase;

// The radial canvas goes off once the menu's hide animation is over.
constexpr double kRadialHideSeconds = 0.5;

template <class Menu> Menu* menuOn(const engine::Ref<engine::Canvas>& canvas) {
    return canvas ? canvas->object().findInChildren<Menu>(true) : nullptr;
}

bool canvasOpen(const engine::Ref<engine::Canvas>& canvas) {
    return canvas && canvas->enabled();
}

} // namespace

void PlayersController::describeItemMenus(engine::TypeBuilder<PlayersController>& t) {
    using P = PlayersController;
    t.method("DisableMenuItems", &P::DisableMenuItems)
        .method("OpenRadialMenu", &P::OpenRadialMenu)
        .method("MenuItemsRadialEnable", &P::MenuItemsRadialEnable)
        .method("MenuItemsRadialDisable", &P::MenuItemsRadialDisable)
        .method("MenuItemsRadialDisabledInvoked", &P::MenuItemsRadialDisabledInvoked);
}

// --- The list menu ---

void PlayersController::MenuItemsEnableDisable(const engine::ActionEvent& context) {
    if (context.phase != ActionPhase::Started || G::inMenus) return;
    if (isOnHangglider) DetatchHangGlider();
    if (G::playerOnTrolley || isOnHangglider || canvasOpen(itemsMenuCanvas)) {
        DisableMenuItems();
        return;
    }
    ItemManager* menu = menuOn<ItemManager>(itemsMenuCanvas);
    if (!menu) {
        engine::log::error("PlayersController: no item menu in this scene");
        return;
    }
    G::itemMenuEnabled = true;
    menu->ControlBtnsEnabler();
    menu->ShowCanvasOnTopOfPlayer();
    menu->SelectItemOnCurrentWeapon();
    itemsMenuCanvas->setEnabled(true);
    DisableInGameInputButMenus();
    if (playerInput)
        if (engine::InputAction* popUp = playerInput->action("PopUp"))
            popUp->subscribe(ActionPhase::Started, *this, &PlayersController::PopUpClose);
}

void PlayersController::DisableMenuItems() {
    if (!canvasOpen(itemsMenuCanvas)) return;
    itemsMenuCanvas->setEnabled(false);
    if (ItemManager* menu = menuOn<ItemManager>(itemsMenuCanvas)) {
        menu->yetSelected = false;
        menu->ControlBtnsDisabler();
    }
    G::itemMenuEnabled = false;
    if (auto touch = world().findFirst<PersonalizeControls>()) touch->ShowHideUIControls();
    EnableInGameInputAfterMenus();
}

// --- Tap to cycle, hold for the radial menu ---

void PlayersController::NextWeapon(const engine::ActionEvent& context) {
    if (context.phase == ActionPhase::Started) {
        holdTimerNext = 0;
        isHoldingNext = true;
        return;
    }
    if (context.phase != ActionPhase::Canceled) return;
    if (isRadialMenuOpen) {
        MenuItemsRadialDisable();
        isRadialMenuOpen = false;
    } else if (holdTimerNext < holdThreshold && !G::playerOnTrolley && !isOnHangglider && !isSwimming) {
        if (!wP) wP = world().findFirst<WeaponController>();
        if (wP) wP->NextWeapon();
        engine::log::info("Next Weapon");
    }
    isHoldingNext = false;
}

void PlayersController::PreviousWeapon(const engine::ActionEvent& context) {
    if (context.phase == ActionPhase::Started) {
        holdTimerPrevious = 0;
        isHoldingPrevious = true;
        return;
    }
    if (context.phase != ActionPhase::Canceled) return;
    if (isRadialMenuOpen) {
        MenuItemsRadialDisable();
        isRadialMenuOpen = false;
    } else if (holdTimerPrevious < holdThreshold && !G::playerOnTrolley && !isOnHangglider && !isSwimming) {
        if (!wP) wP = world().findFirst<WeaponController>();
        if (wP) wP->PreviousWeapon();
        engine::log::info("Previous Weapon");
    }
    isHoldingPrevious = false;
}

void PlayersController::CheckRadialMenu() {
    const float dt = static_cast<float>(app().clock().frameDt());
    if (isHoldingNext) {
        holdTimerNext += dt;
        if (holdTimerNext > holdThreshold) {
            isHoldingNext = false;
            OpenRadialMenu();
        }
    }
    if (isHoldingPrevious) {
        holdTimerPrevious += dt;
        if (holdTimerPrevious > holdThreshold) {
            isHoldingPrevious = false;
            OpenRadialMenu();
        }
    }
}

void PlayersController::OpenRadialMenu() {
    isRadialMenuOpen = true;
    MenuItemsRadialEnable();
    engine::log::info("Opening radial menu");
}

// --- The radial menu ---

void PlayersController::MenuItemsRadialEnable() {
    if (G::inMenus) return;
    if (isOnHangglider) DetatchHangGlider();
    if (G::playerOnTrolley || isOnHangglider || canvasOpen(radialItemsMenuCanvas)) return;
    ItemManagerRadial* menu = menuOn<ItemManagerRadial>(radialItemsMenuCanvas);
    if (!menu) {
        engine::log::error("PlayersController: no radial item menu in this scene");
        return;
    }
    G::itemMenuRadialEnabled = true;
    menu->ControlBtnsEnabler();
    menu->ShowCanvasOnTopOfPlayer();
    menu->SelectItemOnCurrentWeapon();
    radialItemsMenuCanvas->setEnabled(true);
    if (playerInput)
        if (engine::InputAction* popUp = playerInput->action("PopUp"))
            popUp->subscribe(ActionPhase::Started, *this, &PlayersController::PopUpClose);
}

void PlayersController::MenuItemsRadialDisable() {
    if (!canvasOpen(radialItemsMenuCanvas)) return;
    if (ItemManagerRadial* menu = menuOn<ItemManagerRadial>(radialItemsMenuCanvas)) {
        menu->yetSelected = false;
        menu->ControlBtnsDisabler();
    }
    callLater("MenuItemsRadialDisabledInvoked", kRadialHideSeconds);
    G::itemMenuRadialEnabled = false;
    if (auto touch = world().findFirst<PersonalizeControls>()) touch->ShowHideUIControls();
    EnableInGameInputAfterMenus();
}

void PlayersController::MenuItemsRadialDisabledInvoked() {
    if (radialItemsMenuCanvas) radialItemsMenuCanvas->setEnabled(false);
}

// --- The right stick ---

void PlayersController::OnRightStickMoved(const engine::ActionEvent& context) {
    rightStickInput = context.readVec2();
    char text[96];
    std::snprintf(text, sizeof text, "Right stick moved: (%.2f, %.2f)", rightStickInput.x, rightStickInput.y);
    engine::log::info(text);
    if (auto navigation = world().findFirst<RadialMenuNavigation>()) navigation->OnRightStickMoved(rightStickInput);
}

void PlayersController::OnRightStickReleased(const engine::ActionEvent&) {
    if (auto navigation = world().findFirst<RadialMenuNavigation>()) navigation->OnRightStickReleased();
}

} // namespace game
