/*
 * Holds a hinge shut or lets it swing by rewriting its limits and motor. HatchManager picks the
 * state from blockMoving, while BlockHatch and RestoreHatch called on their own leave blockMoving
 * and thingToShow as they were.
 */
#include "game/level/doors_traps/hatch.hpp"

namespace game {

void Hatch::describe(engine::TypeBuilder<Hatch>& t) {
    t.field("HatchID", &Hatch::HatchID)
        .field("blockMoving", &Hatch::blockMoving)
        .field("thingToShow", &Hatch::thingToShow)
        .field("specialHatch", &Hatch::specialHatch)
        .field("wantItFlacidFalling", &Hatch::wantItFlacidFalling);
    t.method("HatchManager", &Hatch::HatchManager)
        .method("BlockHatch", &Hatch::BlockHatch)
        .method("RestoreHatch", &Hatch::RestoreHatch);
}

void Hatch::takeParts() {
    if (!HJoint) HJoint = object().findInChildren<engine::Hinge>(true);
    if (!rb) rb = get<engine::Body>();
    // Read once, before the first setLimits call, so later calls can pass the scene's own value
    // back.
    if (HJoint && !lowerTaken_) {
        lowerLimit_ = HJoint->lowerAngle();
        lowerTaken_ = true;
    }
}

void Hatch::begin() {
    takeParts();
    HatchManager();
}

void Hatch::HatchManager() {
    // A switch may reach a hatch whose object never started.
    takeParts();
    if (blockMoving)
        BlockHatch();
    else
        RestoreHatch();
    if (thingToShow) thingToShow->setOwnActive(blockMoving);
}

void Hatch::BlockHatch() {
    if (!HJoint) return;
    // An upper limit of 0 stops the swing, and zero torque below leaves the motor without force,
    // whatever its speed.
    HJoint->setLimits(lowerLimit_, 0);
    HJoint->setMotorSpeed(object().localScale().x > 0 ? -10000.0f : 10000.0f);
    HJoint->setMaxMotorTorque(0);
}

void Hatch::RestoreHatch() {
    if (HJoint) {
        const bool facingPositive = object().localScale().x > 0;
        // The sign of the x scale mirrors the swing: a positive scale gets 160 and -1000, anything
        // else -200 and 1000.
        HJoint->setLimits(lowerLimit_, facingPositive ? 160.0f : -200.0f);
        HJoint->setMotorSpeed(facingPositive ? -1000.0f : 1000.0f);
        HJoint->setMaxMotorTorque(wantItFlacidFalling ? 20.0f : 50.0f);
    }
    if (specialHatch && rb) rb->setType(engine::BodyType::Dynamic);
}

} // namespace game
