/*
 * Holds what both item menus share: deciding which buttons to show, placing the canvas over the
 * hero and handing a clicked item to WeaponController. ControlBtnsEnabler finds the parts, shows
 * the owned items, selects a first button and then has the navigation links rebuilt. Each click
 * handler goes through the click template, which equips, plays a sound and calls the virtual Exit.
 * Derived menus vary this through offered, heightOverHero, afterEquip and Exit, while item
 * ownership is read from GlobalVarsInGame.
 */
#include "game/hero/weapons/item_menu.hpp"

#include <algorithm>
#include <memory>

#include "engine/app/application.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/data_module.hpp"
#include "engine/data/resources.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image_view.hpp"
#include "engine/ui/rect_placement.hpp"
#include "engine/ui/ui.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/weapons/dynamic_button_navigation.hpp"
#include "game/hero/weapons/weapon_controller.hpp"
#include "game/presentation/audio/sound_manager.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

const engine::Color kBannedStatue{1, 0, 0, 0.5f};
const engine::Color kBannedStatueIcon{1, 0, 0, 1};

// A button without an ImageView on its own object is left unchanged.
void setIcon(engine::Button& button, const char* path) {
    if (auto* image = button.object().get<engine::ImageView>())
        image->setSprite(engine::DataModule::currentResources().load<engine::Sprite>(path));
}

} // namespace

// The names returned are string literals, so the pointer stays valid. An id with no entry gives
// null, which the caller must test before comparing names.
const char* ItemMenu::ButtonNameOf(const std::string& id) {
    if (id == WeaponController::kPushNGrab) return "BtnGrab";
    if (id == WeaponController::kSword) return "BtnSword";
    if (id == WeaponController::kArrows) return "BtnBow";
    if (id == WeaponController::kPlungers) return "BtnPlunger";
    if (id == WeaponController::kBombs) return "BtnBomb";
    if (id == WeaponController::kHammer) return "BtnHammer";
    if (id == WeaponController::kEpStatue) return "BtnEpStatue";
    if (id == WeaponController::kTorch) return "BtnTorch";
    return nullptr;
}

void ItemMenu::begin() {
    FindParts();
}

// Fills only Refs that are empty, so it can run at begin, at each opening and before each click,
// and picks up a part that appeared since the last call.
void ItemMenu::FindParts() {
    if (!player)
        if (auto body = world().findFirst<PlayerOneScript>()) player = &body->object();
    if (!soundManager) soundManager = world().findFirst<SoundManager>();
    if (!weaponController) weaponController = world().findFirst<WeaponController>();
    if (!playersController) playersController = world().findFirst<PlayersController>();
    if (!dynamicButtonNavigation) dynamicButtonNavigation = object().findInChildren<DynamicButtonNavigation>(true);
}

// Looked up on this object at each call and possibly null, so callers test it.
engine::Canvas* ItemMenu::canvas() {
    return object().get<engine::Canvas>();
}

// ItemManagerRadial overrides this to ask for ammunition as well for the bow and plunger, and
// falls back here for other names. A name not listed is not offered.
bool ItemMenu::offered(const std::string& name) const {
    if (name == "BtnGrab") return true;
    if (name == "BtnSword") return G::hasSword;
    if (name == "BtnBow" || name == "BtnPlunger") return G::hasBow;
    if (name == "BtnBomb") return G::hasBomb;
    if (name == "BtnHammer") return G::hasHammer;
    // The torch gives way once the lamp is owned, so these two lines are never both true.
    if (name == "BtnTorch") return G::hasTorch && !G::hasLamp;
    if (name == "BtnLantern") return G::hasLamp;
    return false;
}

// Only switches buttons on: an item that is not offered keeps its current state, so hiding is left
// to ControlBtnsDisabler.
void ItemMenu::ControlBtnsEnabler() {
    FindParts();
    if (BtnExit) BtnExit->setOwnActive(G::touchControlsUsed);
    engine::Ui& ui = app().module<engine::Ui>();
    for (const engine::Ref<engine::Button>& ref : buttons) {
        if (!ref) continue;
        engine::Button& button = *ref;
        const std::string& name = button.object().name();
        if (name == "BtnEpStatue") {
            // The statue bypasses offered, which answers false for it, because a forbidden statue
            // is still shown, only tinted and not clickable.
            if (G::hasEphemeral) StatueCase(button);
        } else if (offered(name)) {
            button.object().setOwnActive(true);
            // Chosen at each opening, so the icon shows whether the torch is wet at that moment.
            if (name == "BtnTorch")
                setIcon(button, G::torchIsWet ? "ScriptedSprites/torchIconOff" : "ScriptedSprites/torchIconOn");
            if (name == "BtnLantern") {
                setIcon(button, "ScriptedSprites/lampIcon");
                // Swaps the list entry before UpdateNavigation below, so the links are built with
                // the lantern in place.
                if (dynamicButtonNavigation) dynamicButtonNavigation->LampForTorch();
            }
        }
        // Tested after the button may have been activated above; once yetSelected is set, later
        // buttons leave the selection alone.
        if (!yetSelected && button.object().activeInTree()) {
            ui.select(&button.object());
            yetSelected = true;
        }
    }
    // Has to come after the loop, since links are made only between buttons that are active by
    // now.
    if (dynamicButtonNavigation) dynamicButtonNavigation->UpdateNavigation();
}

// Hides the listed buttons but leaves the canvas and BtnExit as they are. ItemManagerRadial calls
// it late, from DisableInvoked, so that its hide animation can play first.
void ItemMenu::ControlBtnsDisabler() {
    for (const engine::Ref<engine::Button>& button : buttons)
        if (button) button->object().setOwnActive(false);
}

// Applies the current ban to the statue button and activates it either way, so the caller decides
// whether the statue belongs in the menu. ItemManagerRadial also calls it while its menu is open,
// which is why each branch sets every property the other one changes.
void ItemMenu::StatueCase(engine::Button& button) {
    engine::Object& o = button.object();
    auto* image = o.get<engine::ImageView>();
    // The icon is expected on the first child; without that child or its ImageView the icon's tint
    // is skipped.
    engine::ImageView* icon = o.child(0) ? o.child(0)->get<engine::ImageView>() : nullptr;
    if (G::statueForbbiden) {
        o.setOwnActive(true);
        // The navigation code tests this flag, so links rebuilt afterwards pass the forbidden
        // statue by.
        button.interactive = false;
        button.setEnabled(false);
        if (image) image->colour = kBannedStatue;
        if (icon) icon->colour = kBannedStatueIcon;
        return;
    }
    button.setEnabled(true);
    button.interactive = true;
    if (image) image->colour = originalStatueColor;
    if (auto* first = o.findInChildren<engine::ImageView>(true)) first->colour = engine::Color::white();
    if (icon) icon->colour = engine::Color::white();
    o.setOwnActive(true);
}

// Without a RectPlacement the size becomes zero, and the placement code then keeps only the menu's
// centre inside the view.
void ItemMenu::CalculateCanvasDimensions() {
    auto* rect = object().get<engine::RectPlacement>();
    if (!rect) {
        canvasSize = {};
        return;
    }
    const engine::Rect r = rect->screenRect();
    canvasSize = {r.max.x - r.min.x, r.max.y - r.min.y, 0};
}

void ItemMenu::ShowCanvasOnTopOfPlayer() {
    // Done ahead of the early returns, so the canvas comes on even when there is no body to
    // follow.
    if (engine::Canvas* c = canvas(); c && !c->enabled()) c->setEnabled(true);
    CalculateCanvasDimensions();
    // A new body after a death: the menu follows it.
    if (!player)
        if (auto body = world().findFirst<PlayerOneScript>()) player = &body->object();
    if (!player) return;
    const engine::Vec3 target = player->position() + engine::Vec3{0, heightOverHero(), 0};
    const engine::Camera* camera = app().module<engine::CameraDriver>().mainCamera();
    // The size is a divisor below, so without a camera or with a size of zero or less the menu
    // goes straight over the hero, unclamped.
    if (!camera || camera->orthographicSize <= 0) {
        object().setPosition(target);
        return;
    }
    // Viewport coordinates run from 0 to 1 across the view, so the edge tests below need no screen
    // size.
    engine::Vec3 view = camera->worldToViewport(target);
    // Half the menu's height as a share of the view, which is twice orthographicSize high: height
    // 4 at size 5 gives 4 / 10 * 0.5 = 0.2. The width is treated alike, with the aspect ratio
    // added.
    const float hy = canvasSize.y / (2 * camera->orthographicSize) * 0.5f;
    const float hx = canvasSize.x / (2 * camera->orthographicSize * camera->aspect()) * 0.5f;
    // With hy at 0.2, a centre at 0.95 would reach 1.15, so it is pulled down to 0.8. If no edge
    // is crossed, the target is used as it is.
    if (view.y + hy > 1 || view.y - hy < 0 || view.x - hx < 0 || view.x + hx > 1) {
        // A menu wider than the view keeps its centre in the middle rather than flipping past it.
        view.x = hx >= 0.5f ? 0.5f : std::clamp(view.x, hx, 1 - hx);
        // The test also keeps std::clamp valid: with hy above 0.5 its lower bound would exceed the
        // upper one, which is undefined behaviour.
        view.y = hy >= 0.5f ? 0.5f : std::clamp(view.y, hy, 1 - hy);
        engine::Vec3 placed = camera->viewportToWorld(view);
        // The conversion back may give another depth, so the hero's z is restored.
        placed.z = target.z;
        object().setPosition(placed);
        return;
    }
    object().setPosition(target);
}

// Moves only the UI selection and equips nothing. If the matching button is missing or inactive,
// the selection stays as it was.
void ItemMenu::SelectItemOnCurrentWeapon() {
    const std::string id = G::currentEquipedWeapon.value_or("");
    const char* name = ButtonNameOf(id);
    if (!name) {
        engine::log::warning("Unknown weapon type: " + id);
        return;
    }
    for (const engine::Ref<engine::Button>& button : buttons)
        if (button && button->object().activeInTree() && button->object().name() == name) {
            app().module<engine::Ui>().select(&button->object());
            return;
        }
}

// The order matters: parts are looked up before use, afterEquip runs while the menu is still open,
// and Exit comes last. A missing WeaponController is logged, yet the sound and the closing still
// follow, so the menu does not stay stuck open. A null sound means silence.
template <class Equip> void ItemMenu::click(Equip equip, const char* sound) {
    FindParts();
    if (weaponController)
        equip(*weaponController);
    else
        engine::log::error("ItemMenu: no WeaponController to take the item");
    afterEquip();
    if (sound && soundManager) soundManager->Play(sound, false);
    Exit();
}

void ItemMenu::PushNGrabClick() {
    click([](WeaponController& w) { w.PushNGrabEquipped(); }, "jumpHop");
}
void ItemMenu::SwordClick() {
    click([](WeaponController& w) { w.SwordEquipped(); }, "hitMiss1");
}
// Bow and plunger share BowEquipped and the same sound; the flag alone tells arrows from plungers.
void ItemMenu::BowClick() {
    click([](WeaponController& w) { w.BowEquipped(true); }, "arrowThrow");
}
void ItemMenu::PlungerClick() {
    click([](WeaponController& w) { w.BowEquipped(false); }, "arrowThrow");
}
void ItemMenu::BombClick() {
    click([](WeaponController& w) { w.BombEquipped(); }, "throwBomb");
}
void ItemMenu::HammerClick() {
    click([](WeaponController& w) { w.HammerEquipped(); }, "hitMiss1");
}
void ItemMenu::TorchClick() {
    click([](WeaponController& w) { w.TorchEquipped(); }, "torchOnOffAndHit");
}
void ItemMenu::LampClick() {
    click([](WeaponController& w) { w.LampEquipped(); }, "torchOnOffAndHit");
}
// Passes no sound name, so click plays nothing for the statue.
void ItemMenu::EpStatueClick() {
    click([](WeaponController& w) { w.EpStatueEquipped(0); }, nullptr);
}

} // namespace game
