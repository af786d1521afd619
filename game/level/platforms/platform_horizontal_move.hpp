#pragma once
// A platform that runs left and right at a fixed speed, turning at "Ground" triggers and on meeting
// layer-6 or layer-7 objects.
#include "engine/core/component.hpp"

namespace game {

class PlatformHorizontalMove : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatformHorizontalMove>& t);

    // +1 right, -1 left.
    int direction = 1;
    float speed = 0;

    void frame() override;
    void triggerBegin(engine::Collider& other) override;
    void collisionBegin(const engine::Collision& col) override;
};

} // namespace game
