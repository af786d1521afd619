/*
 * Keeps a pin joint's limit and motor settings in degrees and copies them into the Box2D joint,
 * which works in radians. Each setter stores its value and then calls applyLimitsAndMotor, which
 * pushes the whole set if a joint exists and otherwise leaves the values waiting in the fields.
 * Readings go the other way, from radians back to degrees.
 */
#include "engine/physics/hinge.hpp"

#include <algorithm>

#include "engine/core/mathf.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/detail/physics_world.hpp"

namespace engine {
namespace {
// Gives null for a missing record, a missing Box2D joint or another joint type, so callers need
// one test before using the downcast pointer.
b2RevoluteJoint* revolute(const detail::JointRecord* r) {
    return r && r->b2 && r->b2->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(r->b2) : nullptr;
}
} // namespace

// The fields keep the order they were given: after setLimits(30, -10) this returns -10 and
// upperAngle() returns 30.
float Hinge::lowerAngle() const {
    return std::min(lowerAngle_, upperAngle_);
}
float Hinge::upperAngle() const {
    return std::max(lowerAngle_, upperAngle_);
}

void Hinge::setUseLimits(bool on) {
    useLimits_ = on;
    applyLimitsAndMotor();
}
void Hinge::setLimits(float lowerDeg, float upperDeg) {
    lowerAngle_ = lowerDeg;
    upperAngle_ = upperDeg;
    applyLimitsAndMotor();
}
void Hinge::setUseMotor(bool on) {
    useMotor_ = on;
    applyLimitsAndMotor();
}
void Hinge::setMotorSpeed(float degPerSecond) {
    motorSpeed_ = degPerSecond;
    applyLimitsAndMotor();
}
void Hinge::setMaxMotorTorque(float t) {
    maxMotorTorque_ = std::max(0.0f, t);
    applyLimitsAndMotor();
}

void Hinge::applyLimitsAndMotor() {
    b2RevoluteJoint* j = revolute(record_.get());
    if (!j) return;
    j->EnableLimit(useLimits_);
    // Box2D asserts that lower <= upper, so the sorted accessors are used here instead of the raw
    // fields.
    j->SetLimits(lowerAngle() * mathf::deg2rad, upperAngle() * mathf::deg2rad);
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motorSpeed_ * mathf::deg2rad);
    j->SetMaxMotorTorque(maxMotorTorque_);
}

float Hinge::angle() const {
    b2RevoluteJoint* j = revolute(record_.get());
    return j ? j->GetJointAngle() * mathf::rad2deg : 0.0f;
}

float Hinge::angularSpeed() const {
    b2RevoluteJoint* j = revolute(record_.get());
    return j ? j->GetJointSpeed() * mathf::rad2deg : 0.0f;
}

void Hinge::describe(TypeBuilder<Hinge>& t) {
    describeCommon(t);
    t.field("useLimits", &Hinge::useLimits_);
    t.field("lowerAngle", &Hinge::lowerAngle_);
    t.field("upperAngle", &Hinge::upperAngle_);
    t.field("useMotor", &Hinge::useMotor_);
    t.field("motorSpeed", &Hinge::motorSpeed_);
    t.field("maxMotorTorque", &Hinge::maxMotorTorque_);
}

} // namespace engine
