// The equip family: one item in hand at a time. Each member is idempotent, because the per-step display
// runs it again for as long as its item is held.
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/weapons/change_quiver.hpp"
#include "game/hero/weapons/weapon_controller.hpp"

namespace game {

using G = GlobalVarsInGame;

void WeaponController::HoldOnly(bool* holding, bool keepTorchLit) {
    bool* exclusive[] = {&G::pushNGrab,    &G::holdingSword,  &G::holdingBow,     &G::holdingBomb,
                         &G::holdingTorch, &G::holdingHammer, &G::holdingEpStatue};
    for (bool* flag : exclusive)
        *flag = (flag == holding);
    G::usingArrows = false;
    G::usingPlunger = false;
    if (!keepTorchLit) G::torchIsOn = false;
}

void WeaponController::ShowHandParts(unsigned shown) {
    SetShown(bow, (shown & kBowPart) != 0);
    SetShown(quiver, (shown & kQuiverPart) != 0);
    SetShown(sword, (shown & kSwordPart) != 0);
    SetShown(torch, (shown & kTorchPart) != 0);
    SetShown(wearingBomb, (shown & kBombPart) != 0);
    SetShown(hammer, (shown & kHammerPart) != 0);
    SetShown(ephemeralCheckPoint, (shown & kStatuePart) != 0);
}

bool WeaponController::BombShortCutActive() {
    PlayersController* pc = GetPControl();
    return pc && pc->checkBombShortCut;
}

void WeaponController::SetAttackSet(const std::shared_ptr<engine::AnimController>& armoured,
                                    const std::shared_ptr<engine::AnimController>& nude) {
    if (!animator && playerOne) animator = playerOne->object().findInChildren<engine::StateAnimator>(true);
    if (!animator) return;
    if (!globalVars) globalVars = world().findFirst<GlobalVarsInGame>();
    // Without the game-wide instance the armour is taken as still worn.
    const bool armoured_ = !globalVars || globalVars->playerHealth >= 2;
    const std::shared_ptr<engine::AnimController>& set = armoured_ ? armoured : nude;
    // A scene without the set keeps the body's own controller rather than none.
    if (set) animator->setController(set);
}

void WeaponController::SwordAnimator() {
    SetAttackSet(swordAttackController, swordAttackControllerNude);
}

void WeaponController::BowAnimator() {
    SetAttackSet(bowAttackAnimator, bowAttackAnimatorNude);
}

void WeaponController::SwordEquipped() {
    HoldOnly(&G::holdingSword);
    ShowHandParts(kSwordPart);
    G::currentEquipedWeapon = kSword;
    SwordAnimator();
}

void WeaponController::HammerEquipped() {
    HoldOnly(&G::holdingHammer);
    ShowHandParts(throwingHammer ? 0u : kHammerPart);
    G::currentEquipedWeapon = kHammer;
    SwordAnimator();
}

void WeaponController::EpStatueEquipped(int n) {
    G::epStatueCount += n;
    HoldOnly(&G::holdingEpStatue);
    ShowHandParts(kStatuePart);
    // The item held before the statue is what comes back once it is set down.
    if (G::currentEquipedWeapon != kEpStatue) G::lastEquipedWeapon = G::currentEquipedWeapon;
    G::currentEquipedWeapon = kEpStatue;
    SwordAnimator();
}

void WeaponController::BowEquipped(bool arrows) {
    HoldOnly(&G::holdingBow);
    ShowHandParts(kBowPart | kQuiverPart);
    if (arrows) {
        G::usingArrows = true;
        G::currentEquipedWeapon = kArrows;
    } else {
        G::usingPlunger = true;
        G::currentEquipedWeapon = kPlungers;
    }
    for (const engine::Ref<ChangeQuiver>& c : changeQuiver) {
        if (!c) continue;
        if (arrows)
            c->ChangeToArrow();
        else
            c->ChangeToPlunger();
    }
    BowAnimator();
}

void WeaponController::BombEquipped() {
    HoldOnly(&G::holdingBomb);
    ShowHandParts(kBombPart);
    // The bomb shortcut borrows the hand: the item held before it stays the one to return to.
    if (!BombShortCutActive()) G::currentEquipedWeapon = kBombs;
    if (PlayersController* pc = GetPControl()) {
        pc->swordEquiped = false;
        pc->bowEquiped = false;
    }
}

void WeaponController::TorchEquipped() {
    // The lamp replaces the torch for good.
    if (G::hasLamp) return;
    HoldOnly(&G::holdingTorch, true);
    ShowHandParts(kTorchPart);
    G::currentEquipedWeapon = kTorch;
    if (!G::torchIsWet && !G::torchIsOn) TurnOnTorch();
    SwordAnimator();
}

void WeaponController::PushNGrabEquipped() {
    HoldOnly(&G::pushNGrab);
    HideEquippedWeapons(G::hasShield);
    if (!BombShortCutActive()) G::currentEquipedWeapon = kPushNGrab;
}

void WeaponController::LampEquipped() {
    G::holdingTorch = false;
    G::torchIsOn = false;
    G::holdingLamp = true;
    G::lampIsOn = true;
    SetShown(torch, false);
}

void WeaponController::ShieldEquipped() {
    G::hasShield = true;
    SetShown(shield, true);
}

} // namespace game
