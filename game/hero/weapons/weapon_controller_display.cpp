// The equipment shown on the body: in hand, on the back (in front of or behind the body), and the hand
// hammer's short absence while a thrown one flies.
#include "engine/render/renderer.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/weapons/weapon_controller.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
constexpr int kBackOrder = 12;
// One step above the other back items, so that the shield is drawn over them.
constexpr int kBackShieldOrder = 13;
constexpr int kBehindBodyOrder = -10;
constexpr double kHammerReturnDelay = 0.3;

// A part may carry its renderer itself or on a child; its own one is preferred.
engine::Renderer* rendererOf(engine::Object& part) {
    if (auto* r = part.get<engine::Renderer>()) return r;
    return part.findInChildren<engine::Renderer>(true);
}
} // namespace

// Touches the part only on a real change, because the equip operations run every physics step. A
// part that the body lacks is skipped. The test uses the part's own switch, so a hidden parent
// makes no difference.
void WeaponController::SetShown(const engine::Ref<engine::Object>& part, bool shown) {
    if (part && part->ownActive() != shown) part->setOwnActive(shown);
}

void WeaponController::SetOrder(const engine::Ref<engine::Object>& part, int order) {
    if (!part) return;
    if (engine::Renderer* r = rendererOf(*part)) r->sortingOrder = order;
}

int WeaponController::OrderOf(const engine::Ref<engine::Object>& part) {
    engine::Renderer* r = part ? rendererOf(*part) : nullptr;
    // The 0 for a missing part or renderer differs from both orders used for the back, so
    // ShowBackChoice does not take such a quiver as already placed.
    return r ? r->sortingOrder : 0;
}

bool WeaponController::BlinkingOrDead() {
    return G::playerIsBlinking || G::playerIsDeadOnGodMode || G::playerIsDead;
}

// Clears the display and the controller's equipped flags but leaves the game-wide holding flags
// alone. ShowEquippedWeapon depends on those to bring the same item back.
void WeaponController::HideEquippedWeapons(bool showShield) {
    SetShown(bow, false);
    SetShown(sword, false);
    SetShown(torch, false);
    SetShown(wearingBomb, false);
    SetShown(hammer, false);
    SetShown(ephemeralCheckPoint, false);
    PlayersController* pc = GetPControl();
    if (pc) {
        pc->swordEquiped = false;
        pc->bowEquiped = false;
        pc->bombsEquiped = false;
    }
    if (!showShield) {
        SetShown(shield, false);
        return;
    }
    // Swimming, hanging on a rope, grabbing and gliding keep the shield where it already is.
    const bool handsBusy = pc && (pc->isSwimming || pc->isAttached || pc->isGrabbing || pc->isOnHangglider);
    if (!handsBusy)
        SetShown(shield, true);
    else if (!G::hasShield)
        SetShown(shield, false);
}

// Hides the shield in every case and, unlike HideEquippedWeapons, leaves the controller's equipped
// flags untouched.
void WeaponController::HideEquippedWeaponsOnGrabOrClimb() {
    SetShown(bow, false);
    SetShown(sword, false);
    SetShown(torch, false);
    SetShown(wearingBomb, false);
    SetShown(shield, false);
    SetShown(hammer, false);
    SetShown(ephemeralCheckPoint, false);
}

void WeaponController::ShowBackChoice(int order) {
    if (G::holdingSword) {
        SetShown(backSword, true);
        SetOrder(backSword, order);
    } else if (G::holdingTorch) {
        SetShown(backTorch, true);
        SetOrder(backTorch, order);
    }
    // The quiver's current order tells whether it is already in place: going from 12 to -10 moves
    // it, and a second call with -10 does nothing.
    if (G::holdingBow && OrderOf(quiver) != order) {
        SetShown(quiver, true);
        SetOrder(quiver, order);
    }
    if (G::holdingHammer) {
        SetShown(backHammer, true);
        SetOrder(backHammer, order);
    }
}

void WeaponController::ShowWeaponsOnBack() {
    if (BlinkingOrDead()) return;
    ShowBackChoice(kBackOrder);
    if (G::hasShield) {
        SetShown(backShield, true);
        SetOrder(backShield, kBackShieldOrder);
    }
}

void WeaponController::ShowWeaponsOnBackWhileFront(bool hideShieldOnBack) {
    ShowBackChoice(kBehindBodyOrder);
    if (!G::hasShield) return;
    if (hideShieldOnBack) {
        SetShown(backShield, false);
    } else {
        SetShown(backShield, true);
        SetOrder(backShield, kBehindBodyOrder);
    }
}

// The quiver is not hidden here, although ShowBackChoice also places it.
void WeaponController::HideWeaponsOnBack() {
    SetShown(backSword, false);
    SetShown(backTorch, false);
    SetShown(backShield, false);
    SetShown(backHammer, false);
}

// Rebuilds the hand display from the game-wide holding flags. Sword, bow, bomb and torch exclude
// one another, while the shield, hammer and statue are tested separately. The bow is only shown
// again, without running its equip operation.
void WeaponController::ShowEquippedWeapon() {
    if (BlinkingOrDead()) return;
    if (G::holdingSword) {
        SetShown(sword, true);
        SwordEquipped();
    } else if (G::holdingBow) {
        SetShown(bow, true);
    } else if (G::holdingBomb) {
        SetShown(wearingBomb, true);
        BombEquipped();
    } else if (G::holdingTorch) {
        SetShown(torch, true);
        TorchEquipped();
    }
    if (G::hasShield && !G::playerIsDeadOnGodMode) {
        SetShown(shield, true);
        ShieldEquipped();
    }
    if (G::holdingHammer) {
        // While a thrown hammer is in flight the hand stays empty, yet the hammer still counts as
        // equipped.
        if (!throwingHammer) SetShown(hammer, true);
        HammerEquipped();
    }
    if (G::holdingEpStatue) {
        SetShown(ephemeralCheckPoint, true);
        EpStatueEquipped(0);
    }
}

void WeaponController::HideHammerOnThrow() {
    SetShown(hammer, false);
    // Without this flag the next ShowEquippedWeapon would put the hammer back in the hand during
    // its flight.
    throwingHammer = true;
}

void WeaponController::ShowHammerAfter() {
    startRoutine(ShowHammerAfterRoutine());
}

engine::Routine WeaponController::ShowHammerAfterRoutine() {
    co_await engine::waitGame(kHammerReturnDelay);
    // Tested after the wait, because the body and its parts may have been replaced in the
    // meantime.
    if (hammer) {
        SetShown(hammer, true);
        throwingHammer = false;
    }
}

} // namespace game
