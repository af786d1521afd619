#pragma once
// Tilts an object about z by its horizontal motion: a few degrees one way moving left, further the other
// way moving right.
#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"

namespace game {

class MovementDirection2D : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MovementDirection2D>& t);

    // Degrees, 0..360.
    float currentAngle = 0;
    // Degrees per second.
    float rotationAngle = 20;
    engine::Vec3 previousPosition;
    float rightmaxAngle = 360;
    float leftmaxAngle = 10;

    void begin() override;
    void frame() override;
};

} // namespace game
