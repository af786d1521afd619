#pragma once
// A platform that circles its start position at a fixed angular speed.
#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"

namespace game {

class CircleMovement : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CircleMovement>& t);

    // Radians per second.
    float platSpeed = 2;
    float radius = 2;
    bool clockwise = true;
    engine::Vec3 centerPosition;
    // Radians.
    float angle = 0;

    void begin() override;
    void physicsStep() override;
};

} // namespace game
