#pragma once
// A pin between two bodies, with an optional angle range and motor (degrees, degrees per second,
// positive counter-clockwise).
#include "engine/physics/joint.hpp"

namespace engine {

class Hinge : public Joint {
public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    // Normalised so lower <= upper.
    float lowerAngle() const;
    float upperAngle() const;
    void setLimits(float lowerDeg, float upperDeg);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    float motorSpeed() const { return motorSpeed_; }
    void setMotorSpeed(float degPerSecond);
    float maxMotorTorque() const { return maxMotorTorque_; }
    void setMaxMotorTorque(float t);

    // The partner's turn relative to the own body since the joint was made, degrees.
    float angle() const;
    float angularSpeed() const;

    static void describe(TypeBuilder<Hinge>& t);

private:
    friend class detail::PhysicsWorld;
    void applyLimitsAndMotor();

    bool useLimits_ = false;
    float lowerAngle_ = 0;
    float upperAngle_ = 0;
    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotorTorque_ = 10000;
};

} // namespace engine
