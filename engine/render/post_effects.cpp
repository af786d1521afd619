/*
 * Names the volume's weight and its bloom and colour adjustment settings to the type builder. Each
 * effect has a has-flag and an active flag as separate fields, so an effect can be held by the
 * volume and still be marked inactive.
 */
#include "engine/render/post_effects.hpp"

namespace engine {

void PostEffects::describe(TypeBuilder<PostEffects>& t) {
    t.field("weight", &PostEffects::weight);
    t.field("hasBloom", &PostEffects::hasBloom);
    t.field("bloomActive", &PostEffects::bloomActive);
    t.field("bloomThreshold", &PostEffects::bloomThreshold);
    t.field("bloomIntensity", &PostEffects::bloomIntensity);
    t.field("bloomScatter", &PostEffects::bloomScatter);
    t.field("hasColorAdjustment", &PostEffects::hasColorAdjustment);
    t.field("colorAdjustmentActive", &PostEffects::colorAdjustmentActive);
    t.field("postExposure", &PostEffects::postExposure);
    t.field("contrast", &PostEffects::contrast);
    t.field("saturation", &PostEffects::saturation);
    t.field("colorFilter", &PostEffects::colorFilter);
}

} // namespace engine
