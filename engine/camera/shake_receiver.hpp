#pragma once
// Listens for shakes on a camera: its offset is the sum of every running impulse, each fading linearly
// over its duration.
#include "engine/core/component.hpp"

namespace engine {

class ShakeReceiver : public Component {
public:
    static void describe(TypeBuilder<ShakeReceiver>& t);

    float gain = 1;

    // Σ force × strength × (1 − age / duration) × gain, now (game time).
    Vec3 offset() const;
};

} // namespace engine
