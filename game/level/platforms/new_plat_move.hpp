#pragma once
// The pooled platform a spawner sends out: straight along `moveDirection` (reversing at range limits when
// asked) or around a circle, moved by its transform every physics step.
#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"

namespace game {

class NewPlatMove : public engine::Component {
public:
    static void describe(engine::TypeBuilder<NewPlatMove>& t);

    bool limitedMovement = false;
    engine::Vec3 moveDirection;
    float moveSpeed = 0;
    float movRangeMax = 0;
    float movRangeMin = 0;
    // The reference position; the circle's centre in circle mode.
    engine::Vec3 previousPosition;
    bool circleMovement = false;
    bool horizontalMovement = false;
    bool changeOnCollision = false;
    float radius = 2;
    bool clockwise = true;
    // Radians.
    float angle = 0;

    void wake() override;
    void begin() override;
    void physicsStep() override;
    void collisionBegin(const engine::Collision& col) override;

    // A fresh run from the pool: direction, angle and collision rule back to the template's.
    void ResetFromTemplate();
    // Places the platform and makes the place its reference position.
    void PlaceAt(engine::Vec3 position);
    // Lets go of whatever rides the platform, keeping where it stands.
    void DropRiders();

private:
    engine::Vec3 templateDirection_;
    float templateAngle_ = 0;
    bool templateChangeOnCollision_ = false;
    // The platform's own parts; later children are riders.
    int ownChildren_ = 0;
};

} // namespace game
