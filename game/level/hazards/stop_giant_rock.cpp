/*
 * On entry, a giant rock is frozen in place if the lever is on; while it stays inside, each step
 * checks whether the lever has gone off and then frees it. Objects without a GiantRock component
 * are ignored, and without a lever the zone does nothing.
 */
#include "game/level/hazards/stop_giant_rock.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/hazards/giant_rock.hpp"

namespace game {
namespace {

// Returns null both for other objects and for a rock without a body, so callers need just one
// check.
engine::Body* rockBody(engine::Collider& other) {
    if (!other.object().get<GiantRock>()) return nullptr;
    return other.object().get<engine::Body>();
}

} // namespace

void StopGiantRock::describe(engine::TypeBuilder<StopGiantRock>& t) {
    t.field("lever", &StopGiantRock::lever);
}

void StopGiantRock::triggerBegin(engine::Collider& other) {
    if (!lever || lever->leverIsOff) return;
    engine::Body* body = rockBody(other);
    if (!body) return;
    body->setConstraints(engine::BodyConstraints::FreezePosition);
    engine::log::info("The stopper '" + object().name() + "' holds the rock '" + other.object().name() + "'");
}

void StopGiantRock::triggerStay(engine::Collider& other) {
    // Release is checked during the stay because the lever can be switched long after the rock
    // came in.
    if (!lever || !lever->leverIsOff) return;
    engine::Body* body = rockBody(other);
    if (!body) return;
    // Cleared every step while the lever is off; the release is told once, when it frees a held rock.
    if (body->constraints() == engine::BodyConstraints::FreezePosition)
        engine::log::info("The stopper '" + object().name() + "' lets the rock '" + other.object().name() + "' go");
    body->setConstraints(engine::BodyConstraints::None);
}

} // namespace game
