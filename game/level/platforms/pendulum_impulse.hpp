#pragma once
// A hinged pendulum kept swinging by a torque that changes side every `interval` seconds.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/body.hpp"

namespace game {

class PendulumImpulse : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PendulumImpulse>& t);

    float torqueMagnitude = 10;
    float interval = 0.5f;
    engine::Ref<engine::Body> _rb;
    float _timer = 0;
    bool _applyRightTorque = true;
    engine::Ref<engine::Object> ignoredObject;

    void begin() override;
    void physicsStep() override;
};

} // namespace game
