/*
 * Swaps the angle limits of the lamp's hinge when the hero turns round, and lifts them while he is
 * on the glider. isFacingRight remembers the side whose limits were last applied, so the hinge
 * gets new angles only on a change.
 */
#include "game/hero/lights/lamp_joint_changer.hpp"

#include "engine/physics/hinge.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

void LampJointChanger::describe(engine::TypeBuilder<LampJointChanger>& t) {
    using L = LampJointChanger;
    t.field("minAngleRight", &L::minAngleRight)
        .field("maxAngleRight", &L::maxAngleRight)
        .field("minAngleLeft", &L::minAngleLeft)
        .field("maxAngleLeft", &L::maxAngleLeft)
        .field("isFacingRight", &L::isFacingRight);
}

void LampJointChanger::begin() {
    if (!hingeJoint1) hingeJoint1 = get<engine::Hinge>();
    if (hingeJoint1) limits = {hingeJoint1->lowerAngle(), hingeJoint1->upperAngle()};
}

// Needs a hinge; frame() has checked for one before it calls this.
void LampJointChanger::apply(float lower, float upper) {
    limits = {lower, upper};
    hingeJoint1->setLimits(lower, upper);
}

void LampJointChanger::frame() {
    // Looked up here until found, since the controller may not exist yet when the lamp begins.
    if (!playersController) playersController = PlayersController::inst;
    if (!hingeJoint1 || !playersController) return;
    // Returning early leaves isFacingRight alone, so a turn made in the air is applied on the
    // first frame after the glide.
    if (playersController->isOnHangglider) {
        hingeJoint1->setUseLimits(false);
        return;
    }
    hingeJoint1->setUseLimits(true);
    if (playersController->facingRight && !isFacingRight) {
        isFacingRight = true;
        apply(minAngleRight, maxAngleRight);
    } else if (!playersController->facingRight && isFacingRight) {
        isFacingRight = false;
        apply(minAngleLeft, maxAngleLeft);
    }
}

} // namespace game
