/*
 * Counts frame time up to half of totalCadence, fires the thrower that toggleThrower picks, then
 * flips the flag. With the defaults a throw is due every second, thrower2 first.
 */
#include "game/level/doors_traps/shuriken_throw_manager.hpp"

#include "engine/scene/world.hpp"

namespace game {

void ShurikenThrowManager::describe(engine::TypeBuilder<ShurikenThrowManager>& t) {
    t.field("thrower1", &ShurikenThrowManager::thrower1)
        .field("thrower2", &ShurikenThrowManager::thrower2)
        .field("totalCadence", &ShurikenThrowManager::totalCadence)
        .field("timeSinceLastThrow", &ShurikenThrowManager::timeSinceLastThrow)
        .field("toggleThrower", &ShurikenThrowManager::toggleThrower);
}

void ShurikenThrowManager::frame() {
    timeSinceLastThrow += static_cast<float>(world().clock().frameDt());
    if (timeSinceLastThrow < totalCadence * 0.5f) return;
    const engine::Ref<ShurikenThrower>& next = toggleThrower ? thrower1 : thrower2;
    // An empty slot still uses up its turn, so the other thrower keeps its pace.
    if (next) next->Throw();
    timeSinceLastThrow = 0;
    toggleThrower = !toggleThrower;
}

} // namespace game
