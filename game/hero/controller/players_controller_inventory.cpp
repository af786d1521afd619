// The controller's part of the inventory, every physics step: which equipment is shown where, and
// keeping the item in hand consistent with what is left of it.
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/weapons/weapon_controller.hpp"

namespace game {

using G = GlobalVarsInGame;

void PlayersController::ShowHideWeaponOnGrabClimbSwim() {
    if (!wP) wP = world().findFirst<WeaponController>();
    if (!wP) return;
    WeaponController& w = *wP;
    if (isClimbing || (isOnWater && !G::notSwimmable)) {
        w.HideEquippedWeapons(false);
        w.ShowWeaponsOnBack();
    } else if (isGrabbing || isAttached || isDead || G::playerIsDeadOnGodMode) {
        if (!isDead && !G::playerIsDeadOnGodMode) w.ShowWeaponsOnBackWhileFront(false);
        if (isGrabbing && G::hasShield) {
            // The shield stays in hand and leaves the back.
            w.HideEquippedWeapons(true);
            w.ShowWeaponsOnBackWhileFront(true);
        } else {
            w.HideEquippedWeapons(false);
        }
    } else {
        w.HideWeaponsOnBack();
        w.ShowEquippedWeapon();
    }
}

void PlayersController::CheckCurrentWeapon() {
    swordEquiped = G::holdingSword;
    hammerEquiped = G::holdingHammer;
    epStatueEquiped = G::holdingEpStatue;
    bowEquiped = G::holdingBow;
    bombsEquiped = G::holdingBomb;
    torchEquiped = G::holdingTorch;
    lampEquiped = G::holdingLamp;

    if (!wP) wP = world().findFirst<WeaponController>();
    if (!wP) return;
    if (G::holdingBomb) {
        if (G::bombCount <= 0)
            G::holdingBomb = false;
        else
            wP->CarryTheBomb(false);
    } else if (G::holdingEpStatue && G::epStatueCount <= 0) {
        G::holdingEpStatue = false;
        wP->ReturnToCurrentWeapon();
    }
    // The lamp is carried beside the hand, so it does not count as something held. A bomb dropped above
    // still counted, so bare hands follow one step later.
    if (!swordEquiped && !bowEquiped && !bombsEquiped && !torchEquiped && !hammerEquiped && !epStatueEquiped)
        wP->PushNGrabEquipped();
}

} // namespace game
