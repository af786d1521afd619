/*
 * At begin the label takes over its text and sorting layer, gets one upward push and books its own
 * removal; the text or the body may be absent, and the removal is booked all the same.
 */
#include "game/enemies/damage/txt_multiplier.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/world_text.hpp"

namespace game {

namespace {
// Seconds a label stays up.
constexpr double kLabelLife = 1;
} // namespace

void TXTmultiplier::describe(engine::TypeBuilder<TXTmultiplier>& t) {
    t.field("layerToPushTo", &TXTmultiplier::layerToPushTo);
    t.method("Stop", &TXTmultiplier::Stop);
}

void TXTmultiplier::begin() {
    text = object().get<engine::WorldText>();
    rB = object().get<engine::Body>();
    if (text) {
        text->setText(txtToShow);
        text->sortingLayer = layerToPushTo;
    }
    if (rB) {
        newVelocity = {0, 0};
        newForce = {0, 1};
        // The velocity is cleared before the impulse, so the starting speed comes from this push
        // alone.
        rB->setVelocity(newVelocity);
        rB->applyImpulse(newForce);
    }
    callLater("Stop", kLabelLife);
}

void TXTmultiplier::Stop() {
    world().destroy(&object());
}

} // namespace game
