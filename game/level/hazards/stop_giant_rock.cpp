#include "game/level/hazards/stop_giant_rock.hpp"

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "game/level/hazards/giant_rock.hpp"

namespace game {
namespace {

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
    if (engine::Body* body = rockBody(other)) body->setConstraints(engine::BodyConstraints::FreezePosition);
}

void StopGiantRock::triggerStay(engine::Collider& other) {
    if (!lever || !lever->leverIsOff) return;
    if (engine::Body* body = rockBody(other)) body->setConstraints(engine::BodyConstraints::None);
}

} // namespace game
