#pragma once
// The background strip under the map-8 wall: it stretches to the left as the wall advances.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class BackgroundScaler : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BackgroundScaler>& t);

    engine::Ref<engine::Object> movingWall;
    float maxScaleX = 15;
    engine::Vec3 initialScale{};
    engine::Vec3 initialPosition{};
    engine::Vec2 wallInitalPos{};

    void begin() override;
    void frame() override;
    void ResetBackground();
};

} // namespace game
