#pragma once
// On the hero's torch sprite: tells the torch when it passes behind a masked foreground sprite, so that
// it shows unlit there instead of glowing through.
#include "engine/core/component.hpp"

namespace engine {
class Collider;
}

namespace game {

class SpriteMaskDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SpriteMaskDetector>&) {}

    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

    // A foreground sprite with a mask: a sprite on the sorting layer "TOP" beside a sprite mask.
    static bool IsMaskedForeground(const engine::Collider& other);
};

} // namespace game
