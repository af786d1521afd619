#pragma once
// A new gift's entrance: it rises 1.5 units above where it was made while its width shrinks to nothing
// and grows back, a spin seen edge-on, and after the last spin it hands over to its hover.
#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"

namespace game {

class AppearChestGift : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AppearChestGift>& t);

    engine::Vec2 targetPoint;
    float moveSpeed = 5;
    float scaleChangeSpeed = 0.1f;
    int scaleChangeIterations = 5;
    float initialScaleX = 1;
    float targetScaleX = 0;
    bool scalingUp = true;
    int scaleChangeCount = 0;

    void begin() override;
    void frame() override;
};

} // namespace game
