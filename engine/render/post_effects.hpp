#pragma once
// A post-processing volume: which full-screen effects it overrides. An effect it does not hold (its
// has-flag false) is left to the pipeline's defaults.
#include "engine/core/component.hpp"

namespace engine {

class PostEffects : public Component {
public:
    static void describe(TypeBuilder<PostEffects>& t);

    float weight = 1;

    bool hasBloom = false;
    bool bloomActive = true;
    float bloomThreshold = 0.9f;
    float bloomIntensity = 0;
    float bloomScatter = 0.7f;

    bool hasColorAdjustment = false;
    bool colorAdjustmentActive = true;
    float postExposure = 0;
    float contrast = 0;
    float saturation = 0;
    Color colorFilter = Color::white();
};

} // namespace engine
