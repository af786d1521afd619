#pragma once
// Keeps the lamp's swing on the side the hero faces; while he glides the lamp swings freely.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Hinge;
}

namespace game {

class PlayersController;

class LampJointChanger : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LampJointChanger>& t);

    // A hinge's angle range, degrees.
    struct JointAngleLimits {
        float min = 0;
        float max = 0;
    };

    engine::Ref<PlayersController> playersController;
    JointAngleLimits limits;
    engine::Ref<engine::Hinge> hingeJoint1;
    float minAngleRight = 0;
    float maxAngleRight = 0;
    float minAngleLeft = 0;
    float maxAngleLeft = 0;
    bool isFacingRight = false;

    void begin() override;
    void frame() override;

private:
    void apply(float lower, float upper);
};

} // namespace game
