#pragma once
// The scene's switchboard: holds every switchable target, one list per kind, and switches every member
// of a list whose id matches. Ids are compared within one kind only.
#include <vector>

#include "engine/core/component.hpp"
#include "game/level/doors_traps/arrow_thrower.hpp"
#include "game/level/doors_traps/automatic_door.hpp"
#include "game/level/doors_traps/hatch.hpp"
#include "game/level/doors_traps/opened_or_closed_door.hpp"
#include "game/level/doors_traps/saw_h.hpp"
#include "game/level/doors_traps/saw_l.hpp"
#include "game/level/doors_traps/trap.hpp"

namespace game {

class LeversNTrapsController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LeversNTrapsController>& t);

    // Filled once at start, inactive objects included; a target made later is not switchable.
    std::vector<engine::Ref<Hatch>> hatchs;
    std::vector<engine::Ref<ArrowThrower>> arrowThrower;
    std::vector<engine::Ref<Saw_H>> sawH;
    std::vector<engine::Ref<Saw_L>> sawL;
    std::vector<engine::Ref<Trap>> trap;
    std::vector<engine::Ref<OpenedOrClosedDoor>> doors;
    std::vector<engine::Ref<AutomaticDoor>> aDoors;

    void begin() override;

    void HatchFinder(int id);
    void ArrowThrowerFinder(int id);
    void SawHFinder(int id);
    void SawLFinder(int id);
    void TrapFinder(int id);
    void DoorFinder(int id);
    void ADoorFinder(int id);
};

} // namespace game
