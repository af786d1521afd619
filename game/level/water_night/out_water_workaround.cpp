#include "game/level/water_night/out_water_workaround.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/shape_view.hpp"

namespace game {

namespace {
// The edge's sorting order in front of the hero and behind him, and the wait before it goes back.
constexpr int kInFront = 21;
constexpr int kBehind = 13;
constexpr double kBackDelay = 1.5;
} // namespace

void OutWaterWorkaround::describe(engine::TypeBuilder<OutWaterWorkaround>& t) {
    t.field("objectToChangeLayerOrder", &OutWaterWorkaround::objectToChangeLayerOrder);
    t.method("DelaySorting", &OutWaterWorkaround::DelaySorting);
}

void OutWaterWorkaround::triggerBegin(engine::Collider& other) {
    if (other.object().hasTag("PlayerOne")) SetOrder(kInFront);
}

void OutWaterWorkaround::triggerEnd(engine::Collider& other) {
    if (other.object().hasTag("PlayerOne")) callLater("DelaySorting", kBackDelay);
}

void OutWaterWorkaround::DelaySorting() {
    SetOrder(kBehind);
}

void OutWaterWorkaround::SetOrder(int order) {
    if (!objectToChangeLayerOrder) return;
    if (auto* shape = objectToChangeLayerOrder->get<engine::ShapeView>()) shape->sortingOrder = order;
}

} // namespace game
