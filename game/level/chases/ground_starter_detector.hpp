#pragma once
// The trigger that starts the map-8 wall when the hero crosses it.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class MovingWallToRight;

class GroundStarterDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GroundStarterDetector>& t);

    engine::Ref<MovingWallToRight> movingWallToRight;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
