/*
 * Gathers the world's giant rocks, logs how many there are and lifts all constraints from their
 * bodies.
 */
#include "game/level/switches/lever_regret_map02.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"

namespace game {

void leverRegretMap02::describe(engine::TypeBuilder<leverRegretMap02>& t) {
    t.method("ChangePos", &leverRegretMap02::ChangePos);
}

void leverRegretMap02::ChangePos() {
    // Rebuilt on each pull, so rocks made since the last one are included and none is listed
    // twice.
    giantRocks.clear();
    for (GiantRock* rock : world().findAll<GiantRock>())
        giantRocks.emplace_back(rock);
    engine::log::info("The lever '" + object().name() + "' sets " + std::to_string(giantRocks.size()) +
                      " giant rock(s) free");
    // A rock without a body is skipped, though the count logged above includes it.
    for (const engine::Ref<GiantRock>& rock : giantRocks)
        if (auto* body = rock->get<engine::Body>()) body->setConstraints(engine::BodyConstraints::None);
}

} // namespace game
