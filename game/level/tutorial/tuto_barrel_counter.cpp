#include "game/level/tutorial/tuto_barrel_counter.hpp"

#include "engine/scene/world.hpp"
#include "game/level/tutorial/tuto_manager.hpp"

namespace game {

void TutoBarrelCounter::describe(engine::TypeBuilder<TutoBarrelCounter>&) {}

void TutoBarrelCounter::begin() {
    tutoManager = world().findFirst<TutoManager>();
    if (!tutoManager) return;
    ++tutoManager->barrels;
    counted_ = true;
}

void TutoBarrelCounter::destroyed() {
    // A barrel that fades away unbroken is gone as surely as a broken one: either way it leaves the stock.
    if (counted_ && tutoManager) --tutoManager->barrels;
    counted_ = false;
}

} // namespace game
