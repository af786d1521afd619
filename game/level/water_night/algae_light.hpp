#pragma once
// Glowing algae: after a random start delay the light's intensity sweeps up and down its range for ever.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Light;
}

namespace game {

class AlgaeLight : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AlgaeLight>& t);

    engine::Ref<engine::Light> light2d;
    float minIntensity = 1.2f;
    float maxIntensity = 1.74f;
    // Seconds of one sweep from one end of the range to the other.
    float duration = 2;
    float randomStartDelayMin = 0;
    float randomStartDelayMax = 25;

    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine DelayedStart();
    engine::Routine Sweep(float from, float to);
};

} // namespace game
