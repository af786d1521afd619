#pragma once
// The bee's visible body circling its flying centre: while seen by a camera it moves on a circle of
// `rotationRadius` around `rotationCenter` at `angularSpeed` radians a second. Off screen it stands still
// at its last offset.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class BeeRotation : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BeeRotation>& t);

    engine::Ref<engine::Object> rotationCenter;
    float angularSpeed = 0;
    float rotationRadius = 0;
    float posX = 0;
    float posY = 0;
    float angle = 0;
    bool rotateNow = false;

    void frame() override;
    void becameVisible() override { rotateNow = true; }
    void becameInvisible() override { rotateNow = false; }
};

} // namespace game
