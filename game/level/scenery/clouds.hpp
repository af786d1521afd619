#pragma once
// A background cloud: drifts left at its own speed and goes once it is past x -9.
#include "engine/core/component.hpp"

namespace game {

class Clouds : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Clouds>&) {}

    static constexpr float kGoneX = -9;

    // Units per second to the left.
    float rndSpeed = 1;

    void begin() override;
    void frame() override;
};

} // namespace game
