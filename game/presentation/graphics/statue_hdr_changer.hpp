#pragma once
// A statue's glow: its material's colour pulses between two HDR colours, faster and faster over each
// cycle, then starts over slowly.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Material;
} // namespace engine

namespace game {

class StatueHDRChanger : public engine::Component {
public:
    static void describe(engine::TypeBuilder<StatueHDRChanger>& t);

    std::shared_ptr<engine::Material> targetMaterial;
    engine::Color startColor{0, 0, 0, 0};
    engine::Color targetColor{0, 0, 0, 0};
    bool Green = false;
    float fadeOutDuration = 2;
    float elapsedTime = 0;
    float intensityMultiplier = 1;

    void begin() override;
    void frame() override;
    // The colour written at pulse value s (0 gives the start colour, 1 the target), times the multiplier.
    engine::Color colourAt(float s) const;
};

} // namespace game
