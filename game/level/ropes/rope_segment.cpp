/*
 * Links a rope part to its neighbour above when it begins, reading that neighbour from the hinge's
 * partner, which must therefore be set already.
 */
#include "game/level/ropes/rope_segment.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/hinge.hpp"
#include "game/level/ropes/rope_links.hpp"

namespace game {

void RopeSegment::describe(engine::TypeBuilder<RopeSegment>& t) {
    t.method("ResetAnchor", &RopeSegment::ResetAnchor);
}

void RopeSegment::begin() {
    ResetAnchor();
}

void RopeSegment::ResetAnchor() {
    engine::Hinge* hinge = get<engine::Hinge>();
    if (!hinge) {
        engine::log::error("RopeSegment on '" + object().name() + "' has no hinge");
        return;
    }
    connectedAbove = hinge->partnerObject();
    RopeSegment* above = connectedAbove ? connectedAbove->get<RopeSegment>() : nullptr;
    // A partner without a RopeSegment counts as the hook, or there is no partner at all; the
    // anchor then sits at the origin and nobody is told about this part.
    if (!above) {
        hinge->setPartnerAnchor({0, 0});
        return;
    }
    above->connectedBelow = &object();
    hinge->setPartnerAnchor({0, -RopeLinkHeight(*connectedAbove)});
}

} // namespace game
