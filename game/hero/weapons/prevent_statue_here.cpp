/*
 * Turns the hero's trigger contacts into the game-wide statue ban, which
 * WeaponController::HasWeapon reads when the player cycles items. Other colliders are ignored on
 * entry, stay and exit alike.
 */
#include "game/hero/weapons/prevent_statue_here.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"
#include "game/hero/weapons/weapon_controller.hpp"

namespace game {
namespace {

using G = GlobalVarsInGame;

bool isHero(engine::Collider& other) {
    return other.object().hasTag("PlayerOne");
}

} // namespace

void PreventStatueHere::describe(engine::TypeBuilder<PreventStatueHere>&) {}

void PreventStatueHere::begin() {
    if (!wP) wP = world().findFirst<WeaponController>();
}

void PreventStatueHere::triggerBegin(engine::Collider& other) {
    Inside(other);
}

void PreventStatueHere::triggerStay(engine::Collider& other) {
    Inside(other);
}

// Runs on stay as well as on entry: if leaving an overlapping zone lifts the ban, the next stay
// here sets it again.
void PreventStatueHere::Inside(engine::Collider& other) {
    if (!isHero(other)) return;
    G::statueForbbiden = true;
    if (G::currentEquipedWeapon == WeaponController::kEpStatue && wP) wP->PushNGrabEquipped();
}

void PreventStatueHere::triggerEnd(engine::Collider& other) {
    if (isHero(other)) G::statueForbbiden = false;
}

} // namespace game
