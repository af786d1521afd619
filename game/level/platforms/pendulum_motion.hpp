#pragma once
// A platform swung to and fro about z by its transform, a sine of time about its start angle.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace game {

class PendulumMotion : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PendulumMotion>& t);

    float speed = 2;
    // Degrees either side of the start angle.
    float maxAngle = 45;
    float _startAngle = 0;
    float _time = 0;
    // Its collider never collides with ours (the pendulum's own frame, say).
    engine::Ref<engine::Object> ignoredObject;

    void begin() override;
    void frame() override;
};

// Makes the collider of `self` and that of `ignored` pass through each other, when both have one.
void ignoreCollisionsWith(engine::Object& self, engine::Object* ignored);

} // namespace game
