#pragma once
// Turns an enemy to a steep slope under it: on ground steeper than `maxSlopeAngle` it turns toward the
// surface (at most 1000 degrees a second) and holds its rotation; in the air it frees the body.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
class Body;
}

namespace game {

class AlignToGround2D : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AlignToGround2D>& t);

    static constexpr float kTurnRate = 1000; // degrees per second

    engine::LayerMask groundLayer;
    float rayLength = 2;
    float maxSlopeAngle = 60;
    engine::Ref<engine::Body> rb;

    void begin() override;
    void frame() override;
};

} // namespace game
