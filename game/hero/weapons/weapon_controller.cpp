// The inventory's set-up on each body, the collect operations, cycling through what is owned and the
// bomb in hand.
#include "game/hero/weapons/weapon_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"
#include "game/hero/lights/torch_controller.hpp"
#include "game/hero/projectiles/no_collide_temp.hpp"
#include "game/hero/weapons/change_quiver.hpp"

namespace game {

using G = GlobalVarsInGame;

namespace {
constexpr double kBombReloadDelay = 0.65;
constexpr double kReturnDelay = 0.65;
constexpr double kRestoreAnimDelay = 0.7;
// The x part is a magnitude; ThrowBomb gives it its sign.
const engine::Vec2 kBombThrowImpulse{15, 16};
} // namespace

void WeaponController::describe(engine::TypeBuilder<WeaponController>& t) {
    using W = WeaponController;
    // Only these assets are registered as fields. The display parts are left out because
    // ReloadComponents binds them again for each body.
    t.field("swordAttackController", &W::swordAttackController)
        .field("swordAttackControllerNude", &W::swordAttackControllerNude)
        .field("bowAttackAnimator", &W::bowAttackAnimator)
        .field("bowAttackAnimatorNude", &W::bowAttackAnimatorNude)
        .field("mediBomb", &W::mediBomb);
    // ReturnToCurrentWeapon, InvokeCarryTheBomb and RestoreAnim are also named as strings in the
    // callLater calls below, so a rename must reach both places.
    t.method("CollectSword", &W::CollectSword)
        .method("CollectHammer", &W::CollectHammer)
        .method("CollectBow", &W::CollectBow)
        .method("CollectBowPlunger", &W::CollectBowPlunger)
        .method("CollectBomb", &W::CollectBomb)
        .method("CollectEpStatue", &W::CollectEpStatue)
        .method("CollectTorch", &W::CollectTorch)
        .method("CollectLamp", &W::CollectLamp)
        .method("CollectShield", &W::CollectShield)
        .method("SwordEquipped", &W::SwordEquipped)
        .method("HammerEquipped", &W::HammerEquipped)
        .method("EpStatueEquipped", &W::EpStatueEquipped)
        .method("BowEquipped", &W::BowEquipped)
        .method("BombEquipped", &W::BombEquipped)
        .method("TorchEquipped", &W::TorchEquipped)
        .method("PushNGrabEquipped", &W::PushNGrabEquipped)
        .method("LampEquipped", &W::LampEquipped)
        .method("ShieldEquipped", &W::ShieldEquipped)
        .method("EquipWeapon", &W::EquipWeapon)
        .method("NextWeapon", &W::NextWeapon)
        .method("PreviousWeapon", &W::PreviousWeapon)
        .method("ReturnToCurrentWeapon", &W::ReturnToCurrentWeapon)
        .method("ReturnToCurrentWeaponDelayed", &W::ReturnToCurrentWeaponDelayed)
        .method("DefaultWeaponIfOutOfWeapons", &W::DefaultWeaponIfOutOfWeapons)
        .method("HideEquippedWeapons", &W::HideEquippedWeapons)
        .method("HideEquippedWeaponsOnGrabOrClimb", &W::HideEquippedWeaponsOnGrabOrClimb)
        .method("ShowWeaponsOnBack", &W::ShowWeaponsOnBack)
        .method("ShowWeaponsOnBackWhileFront", &W::ShowWeaponsOnBackWhileFront)
        .method("HideWeaponsOnBack", &W::HideWeaponsOnBack)
        .method("ShowEquippedWeapon", &W::ShowEquippedWeapon)
        .method("HideHammerOnThrow", &W::HideHammerOnThrow)
        .method("ShowHammerAfter", &W::ShowHammerAfter)
        .method("UnCarryTheBomb", &W::UnCarryTheBomb)
        .method("ReloadBombOnHand", &W::ReloadBombOnHand)
        .method("InvokeCarryTheBomb", &W::InvokeCarryTheBomb)
        .method("CarryTheBomb", &W::CarryTheBomb)
        .method("RestoreAnim", &W::RestoreAnim);
    t.routine("ShowHammerAfterRoutine", &W::ShowHammerAfterRoutine);
}

// --- Set-up ---------------------------------------------------------------------------------------------

const std::array<WeaponController::PartPath, static_cast<size_t>(WeaponController::Part::Count)>&
WeaponController::displayLayout() {
    // Each path is walked from the body object: the sword is child 0, then 1, 0, 3, 0 and 0 again,
    // while the back sword stops after five steps at the -1. The array's size follows Part::Count,
    // so a new part without a row here leaves a zeroed entry, which reads as Part::Bow with a path
    // of zeros.
    static const std::array<PartPath, static_cast<size_t>(Part::Count)> layout{{
        {Part::Bow, "bow", {0, 1, 0, 3, 0, 5}},
        {Part::Quiver, "quiver", {0, 1, 0, 0, 4, -1}},
        {Part::Sword, "sword", {0, 1, 0, 3, 0, 0}},
        {Part::BackSword, "backSword", {0, 1, 0, 0, 0, -1}},
        {Part::Torch, "torch", {0, 1, 0, 3, 0, 1}},
        {Part::BackTorch, "backTorch", {0, 1, 0, 0, 1, -1}},
        {Part::BackShield, "backShield", {0, 1, 0, 0, 2, -1}},
        {Part::BackHammer, "backHammer", {0, 1, 0, 0, 3, -1}},
        {Part::Shield, "shield", {0, 1, 0, 2, 0, 0}},
        {Part::WearingBomb, "wearingBomb", {0, 1, 0, 3, 0, 2}},
        {Part::Hammer, "hammer", {0, 1, 0, 3, 0, 4}},
        {Part::EphemeralCheckPoint, "ephemeralCheckPoint", {0, 1, 0, 3, 0, 3}},
    }};
    return layout;
}

// Gives the field behind a part, so that the layout table can drive the binding. A part without
// its own case ends at the last return and would overwrite ephemeralCheckPoint.
engine::Ref<engine::Object>& WeaponController::PartRef(Part part) {
    switch (part) {
    case Part::Bow:
        return bow;
    case Part::Quiver:
        return quiver;
    case Part::Sword:
        return sword;
    case Part::BackSword:
        return backSword;
    case Part::Torch:
        return torch;
    case Part::BackTorch:
        return backTorch;
    case Part::BackShield:
        return backShield;
    case Part::BackHammer:
        return backHammer;
    case Part::Shield:
        return shield;
    case Part::WearingBomb:
        return wearingBomb;
    case Part::Hammer:
        return hammer;
    case Part::EphemeralCheckPoint:
    case Part::Count:
        break;
    }
    return ephemeralCheckPoint;
}

// Without a hero in the world the display parts stay unbound until a body calls ReloadComponents.
// The torch controller comes last because it is looked up on the torch part, which
// ReloadComponents binds.
void WeaponController::begin() {
    playerOne = world().findFirst<PlayerOneScript>();
    GetPControl();
    globalVars = world().findFirst<GlobalVarsInGame>();
    if (playerOne) {
        animator = playerOne->object().findInChildren<engine::StateAnimator>(true);
        ReloadComponents(playerOne->object());
    }
    TakeTorchController();
}

void WeaponController::TakeTorchController() {
    torchController = torch ? torch->get<TorchController>() : nullptr;
    // The torch in hand waits hidden, so it has not looked up its own parts yet.
    if (torchController) torchController->Init();
}

// Everything taken from the previous body is replaced here: the quiver list is emptied before it
// is filled, and each part is assigned even when the search finds nothing, so no part of the old
// body stays bound.
void WeaponController::ReloadComponents(engine::Object& body) {
    playerOne = body.get<PlayerOneScript>();
    animator = body.findInChildren<engine::StateAnimator>(true);
    changeQuiver.clear();
    for (ChangeQuiver* c : body.findAllInChildren<ChangeQuiver>(true))
        changeQuiver.emplace_back(c);
    std::string missing;
    for (const PartPath& p : displayLayout()) {
        engine::Object* o = &body;
        for (int index : p.path) {
            if (index < 0) break;
            // Once a step finds no child, o stays null for the rest of the path and the part is
            // bound to nothing.
            o = o ? o->child(index) : nullptr;
        }
        PartRef(p.part) = o;
        if (!o) missing += std::string(missing.empty() ? "" : ", ") + p.name;
    }
    // The parts that are missing are simply not shown; the inventory itself goes on working.
    if (!missing.empty())
        engine::log::warning("WeaponController: body '" + body.path() + "' has no display parts " + missing);
}

PlayersController* WeaponController::GetPControl() {
    if (!pControl) pControl = world().findFirst<PlayersController>();
    return pControl.get();
}

// --- Collect operations ---------------------------------------------------------------------------------

void WeaponController::CollectSword() {
    G::hasSword = true;
    SwordEquipped();
}

void WeaponController::CollectHammer() {
    G::hasHammer = true;
    HammerEquipped();
}

// Ammunition adds up: 5 arrows left and a pickup of 10 make 15. Arrows and plungers share the one
// bow, so either pickup grants it, and the flag passed to BowEquipped picks the kind in use.
void WeaponController::CollectBow(int n) {
    G::hasBow = true;
    G::arrowsCount += n;
    BowEquipped(true);
}

void WeaponController::CollectBowPlunger(int n) {
    G::hasBow = true;
    G::plungerCount += n;
    BowEquipped(false);
}

void WeaponController::CollectBomb(int n) {
    G::hasBomb = true;
    BombCollected(n);
}

// Refills and equips only; the ownership flag is set by CollectBomb before it calls this.
void WeaponController::BombCollected(int n) {
    // A bomb pickup refills the bag to its own count; it does not add to what is left.
    G::bombCount = n;
    BombEquipped();
}

// The count is not stored here but handed to EpStatueEquipped. Callers that merely take the statue
// in hand again pass 0.
void WeaponController::CollectEpStatue(int n) {
    G::hasEphemeral = true;
    EpStatueEquipped(n);
}

void WeaponController::CollectTorch() {
    G::hasTorch = true;
    // A collected torch starts dry and lit, even if the hero's earlier one was wet.
    G::torchIsWet = false;
    TurnOnTorch();
    TorchEquipped();
}

void WeaponController::CollectLamp() {
    G::hasLamp = true;
    LampEquipped();
}

// The new time replaces the old one: a pickup of 30 with 4 left gives 30, not 34.
void WeaponController::CollectShield(float seconds) {
    G::hasShield = true;
    G::shieldingTime = seconds;
    ShieldEquipped();
}

// --- Cycling and return ---------------------------------------------------------------------------------

bool WeaponController::HasWeapon(const std::string& id) const {
    // Bare hands are always available, so cycling finds something to equip as long as this id is
    // in weaponOrder.
    if (id == kPushNGrab) return true;
    if (id == kSword) return G::hasSword;
    if (id == kBombs) return G::hasBomb;
    // The bow counts as two items, each needing its own ammunition. With 0 arrows and 3 plungers,
    // only the plungers are offered.
    if (id == kArrows) return G::hasBow && G::arrowsCount > 0;
    if (id == kPlungers) return G::hasBow && G::plungerCount > 0;
    if (id == kHammer) return G::hasHammer;
    if (id == kEpStatue) return G::hasEphemeral && !G::statueForbbiden;
    // Owning the lamp takes the torch out of the cycle. The lamp itself falls through to false,
    // like an unknown id.
    if (id == kTorch) return G::hasTorch && !G::hasLamp;
    return false;
}

// Does not check ownership; NextWeapon and PreviousWeapon ask HasWeapon first. An id that matches
// none of the cases ends in the default weapon.
void WeaponController::EquipWeapon(const std::string& id) {
    if (id == kPushNGrab)
        PushNGrabEquipped();
    else if (id == kSword)
        SwordEquipped();
    else if (id == kBombs)
        BombEquipped();
    else if (id == kArrows)
        BowEquipped(true);
    else if (id == kPlungers)
        BowEquipped(false);
    else if (id == kHammer)
        HammerEquipped();
    else if (id == kEpStatue)
        EpStatueEquipped(0);
    else if (id == kTorch)
        TorchEquipped();
    else if (id == kLamp)
        LampEquipped();
    else
        DefaultWeaponIfOutOfWeapons();
}

namespace {
// Gives -1 both when nothing is in hand and when the item is not part of the order, such as the
// lamp.
int positionIn(const std::vector<std::string>& order, const std::optional<std::string>& id) {
    if (!id) return -1;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == *id) return static_cast<int>(i);
    return -1;
}
} // namespace

void WeaponController::NextWeapon() {
    const int n = static_cast<int>(weaponOrder.size());
    const int i = positionIn(weaponOrder, G::currentEquipedWeapon);
    for (int k = 1; k <= n; ++k) {
        // With 8 entries and the last one (7) in hand, k = 1 gives 8 % 8 = 0, so the cycle wraps
        // to the start. From -1 the search begins at entry 0. The last step, k = n, comes back to
        // the item in hand, which is equipped again if nothing else is available. An empty order
        // never enters the loop, so there is no division by zero.
        const std::string& id = weaponOrder[static_cast<size_t>(((i + k) % n + n) % n)];
        if (HasWeapon(id)) {
            EquipWeapon(id);
            return;
        }
    }
}

void WeaponController::PreviousWeapon() {
    const int n = static_cast<int>(weaponOrder.size());
    const int i = positionIn(weaponOrder, G::currentEquipedWeapon);
    for (int k = 1; k <= n; ++k) {
        // From entry 0 of 8, k = 1 gives 0 + 8 - 1 = 7, the last entry. The remainder in C++ keeps
        // the sign of a negative number, so n is added again before the outer modulo: an i of -1
        // with k = 8 gives -1, which becomes 7.
        const std::string& id = weaponOrder[static_cast<size_t>(((i + n - k) % n + n) % n)];
        if (HasWeapon(id)) {
            EquipWeapon(id);
            return;
        }
    }
}

// Runs the equip operation of the item already in hand, without asking whether it is still
// available. With nothing in hand, the id passed on matches no item and the default weapon is
// taken.
void WeaponController::ReturnToCurrentWeapon() {
    static const std::string none;
    EquipWeapon(G::currentEquipedWeapon ? *G::currentEquipedWeapon : none);
}

void WeaponController::ReturnToCurrentWeaponDelayed() {
    // The item is read when the delayed call runs, not now, so a change of weapon during the delay
    // is respected.
    callLater("ReturnToCurrentWeapon", kReturnDelay);
}

// The sword is the first choice and bare hands the last resort; other owned items are not
// considered.
void WeaponController::DefaultWeaponIfOutOfWeapons() {
    if (G::hasSword)
        SwordEquipped();
    else
        PushNGrabEquipped();
}

// --- Bomb in hand ---------------------------------------------------------------------------------------

void WeaponController::UnCarryTheBomb() {
    SetShown(wearingBomb, false);
    // CarryTheBomb equips a bomb only while this flag is false, so it must be cleared for the next
    // bomb to come to hand. The id of the item in hand stays as it is.
    G::holdingBomb = false;
}

void WeaponController::ReloadBombOnHand() {
    // Both conditions are needed to skip the reload: an active shortcut with 0 bombs left still
    // schedules it.
    if (BombShortCutActive() && G::bombCount > 0) return;
    callLater("InvokeCarryTheBomb", kBombReloadDelay);
}

// Gives the delayed call a form without parameters. Passing false means that a hero who is
// blinking when the delay ends gets no bomb from this call.
void WeaponController::InvokeCarryTheBomb() {
    CarryTheBomb(false);
}

// Death stops this in every case, while blinking stops it only when ignoreBlinking is false. A
// bomb that is already held is not equipped again, so repeated calls change nothing outside the
// blinking case below.
void WeaponController::CarryTheBomb(bool ignoreBlinking) {
    if (G::playerIsDead || G::playerIsDeadOnGodMode) return;
    if (G::playerIsBlinking && !ignoreBlinking) return;
    if (G::holdingBomb) {
        // A body made while the hero blinks gets the bomb back in hand at once.
        if (G::playerIsBlinking && ignoreBlinking) SetShown(wearingBomb, true);
    } else {
        BombEquipped();
    }
}

// With throwB false the bomb is left at the position without an impulse, but its NoCollideTemp is
// still told that it was released, as it is for a throw.
void WeaponController::CreateBomb(engine::Vec3 position, float facing, bool throwB) {
    engine::Object* bomb = engine::instantiate(world(), mediBomb, position, engine::Quat{});
    if (bomb) {
        if (throwB)
            ThrowBomb(*bomb, facing);
        else if (auto* pass = bomb->get<NoCollideTemp>())
            pass->ThrowedBomb();
    } else {
        engine::log::error("WeaponController: the bomb template could not be created");
    }
    // Scheduled even when no bomb could be created, so the weapon and its animation are restored
    // either way.
    callLater("RestoreAnim", kRestoreAnimDelay);
}

void WeaponController::ThrowBomb(engine::Object& bomb, float facing) {
    // A negative horizontal scale means the hero faces right.
    if (auto* rb = bomb.get<engine::Body>())
        rb->applyImpulse({facing < 0 ? kBombThrowImpulse.x : -kBombThrowImpulse.x, kBombThrowImpulse.y});
    if (auto* pass = bomb.get<NoCollideTemp>()) pass->ThrowedBomb();
}

// Equips the sword or the bow again once the bomb is away; a bow goes back to the ammunition that
// was in use. Other items are left as they are, but the controller checks the current weapon in
// every case.
void WeaponController::RestoreAnim() {
    if (G::holdingSword)
        SwordEquipped();
    else if (G::holdingBow) {
        if (G::usingArrows)
            BowEquipped(true);
        else if (G::usingPlunger)
            BowEquipped(false);
    }
    if (PlayersController* pc = GetPControl()) pc->CheckCurrentWeapon();
}

void WeaponController::TurnOnTorch() {
    // ReloadComponents binds a new torch part without looking up its controller, so a missing one
    // is fetched here at first use. A body without a torch part simply lights nothing.
    if (!torchController) TakeTorchController();
    if (torchController) torchController->TurnOn();
}

} // namespace game
