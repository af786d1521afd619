#pragma once
// A bubble trail's particles: the scene's bubble limit is one of their trigger colliders, and once the
// bubbles reach it they shrink away over their life.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Particles;
}

namespace game {

class FollowingBubbles : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FollowingBubbles>& t);

    engine::Ref<engine::Particles> _particleSystem;
    // The bubbles have reached the limit and shrink.
    bool shrinking = false;

    void begin() override;
    void frame() override;
    void ModifySizeOverLifetime();
};

} // namespace game
