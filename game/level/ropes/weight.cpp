/*
 * Hangs its object from the body it is given, which GenerateRopeLinks passes in once the last rope
 * part exists.
 */
#include "game/level/ropes/weight.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/hinge.hpp"

namespace game {

void Weight::describe(engine::TypeBuilder<Weight>& t) {
    t.field("distanceFromChainEnd", &Weight::distanceFromChainEnd);
}

void Weight::ConnectRopeEnd(engine::Body& endRB) {
    // Each call adds another hinge, so call this once per weight.
    engine::Hinge& hinge = object().add<engine::Hinge>();
    hinge.setAutoPartnerAnchor(false);
    hinge.setPartner(&endRB);
    hinge.setOwnAnchor({0, 0});
    hinge.setPartnerAnchor({0, -distanceFromChainEnd});
}

} // namespace game
