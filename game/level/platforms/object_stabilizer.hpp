#pragma once
// Keeps an object upright on gentle slopes: a short ray down finds the ground, and on a slope of at most
// `maxSlopeAngle` the object stands along its normal with its rotation frozen; on steeper ground it is let
// loose.
#include "engine/core/component.hpp"
#include "engine/core/project.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
}

namespace game {

class ObjectStabilizer : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ObjectStabilizer>& t);

    static constexpr float kRayLength = 1;

    float maxSlopeAngle = 60;
    engine::Ref<engine::Body> rb;
    engine::LayerMask slopeLayerMask;

    void begin() override;
    void frame() override;
};

} // namespace game
