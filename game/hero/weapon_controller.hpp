#pragma once
// Stand-in for the weapon inventory and equipment display until it lands: found by type, with the
// calls the hero's body makes, doing nothing yet.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class WeaponController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WeaponController>&) {}

    // Waits for the inventory: does nothing yet.
    void ReloadComponents(engine::Object& body) { (void)body; }
    void ShowEquippedWeapon() {}
    void SwordEquipped() {}
    void BowEquipped(bool arrows) { (void)arrows; }
    void CarryTheBomb(bool ignoreBlinking) { (void)ignoreBlinking; }
    void TorchEquipped() {}
    void HammerEquipped() {}
    void EpStatueEquipped(int n) { (void)n; }
    void ShieldEquipped() {}
    void LampEquipped() {}
    void HideEquippedWeaponsOnGrabOrClimb() {}
    void ShowWeaponsOnBack() {}
};

} // namespace game
