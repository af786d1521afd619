/*
 * Replaces the puzzle's boxes as a set. Checkboxes leaves a complete set alone; otherwise it
 * destroys the leftovers and makes one new box at each dispenser, storing it in the matching field
 * for the next check.
 */
#include "game/level/crates/hard_path_controller.hpp"

#include <array>

#include "engine/core/object.hpp"
#include "engine/scene/world.hpp"
#include "game/level/crates/delete_crates.hpp"

namespace game {

void HardPathController::describe(engine::TypeBuilder<HardPathController>& t) {
    t.field("boxToInstantiate", &HardPathController::boxToInstantiate)
        .field("boxDispenser1", &HardPathController::boxDispenser1)
        .field("boxDispenser2", &HardPathController::boxDispenser2)
        .field("boxDispenser3", &HardPathController::boxDispenser3)
        .field("boxToCheck1", &HardPathController::boxToCheck1)
        .field("boxToCheck2", &HardPathController::boxToCheck2)
        .field("boxToCheck3", &HardPathController::boxToCheck3);
    t.method("Checkboxes", &HardPathController::Checkboxes);
}

void HardPathController::Checkboxes() {
    // Pointers to the fields themselves, so that assigning through them below updates the
    // component and not a copy.
    const std::array<engine::Ref<engine::Object>*, 3> boxes{&boxToCheck1, &boxToCheck2, &boxToCheck3};
    const std::array<engine::Ref<engine::Object>*, 3> dispensers{&boxDispenser1, &boxDispenser2, &boxDispenser3};
    // A box that was destroyed or never assigned counts as missing, and one is enough to refill
    // all three.
    if (*boxes[0] && *boxes[1] && *boxes[2]) return;
    for (engine::Ref<engine::Object>* box : boxes)
        if (*box) world().destroy(box->get());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const engine::Ref<engine::Object>& dispenser = *dispensers[i];
        engine::Object* made =
            engine::instantiate(world(), boxToInstantiate, dispenser->position(), engine::Quat::identity());
        *boxes[i] = made;
        // With that component's defaults the box stays whole for 3 + 3 seconds and fades for 2, so
        // about 8 seconds later it is gone and the next check refills again.
        if (made) made->add<DeleteCrates>();
    }
}

} // namespace game
