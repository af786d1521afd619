/*
 * A single check at start compares the flags with the hero's possessions in the game globals; an
 * item gained later does not remove the object.
 */
#include "game/level/pickups/weapon_depending.hpp"

#include "engine/scene/world.hpp"
#include "game/flow/state/global_vars_in_game.hpp"

namespace game {

using G = GlobalVarsInGame;

void WeaponDepending::describe(engine::TypeBuilder<WeaponDepending>& t) {
    t.field("sword", &WeaponDepending::sword);
    t.field("shield", &WeaponDepending::shield);
    t.field("bow", &WeaponDepending::bow);
    t.field("bombs", &WeaponDepending::bombs);
    t.field("torch", &WeaponDepending::torch);
    t.field("lamp", &WeaponDepending::lamp);
}

void WeaponDepending::begin() {
    // One match is enough: with sword and torch flagged, owning just the torch removes it. With no
    // flag set the object stays.
    const bool owned = (sword && G::hasSword) || (shield && G::hasShield) || (bow && G::hasBow) ||
                       (bombs && G::hasBomb) || (torch && G::hasTorch) || (lamp && G::hasLamp);
    if (owned) world().destroy(&object());
}

} // namespace game
