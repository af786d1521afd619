/*
 * begin copies one map's three bloom values into the global volume's post-effects component, which
 * is shared state that keeps them afterwards. Nothing is written when the component is missing or
 * has no bloom, and with no map flag set the volume keeps its own values.
 */
#include "game/presentation/graphics/map_bloom.hpp"

#include "engine/core/log.hpp"
#include "engine/render/post_effects.hpp"

namespace game {

void MapBloom::describe(engine::TypeBuilder<MapBloom>& t) {
    using M = MapBloom;
    t.field("globalVolume", &M::globalVolume)
        .field("map01", &M::map01)
        .field("map02", &M::map02)
        .field("map03", &M::map03)
        .field("map01Threshold", &M::map01Threshold)
        .field("map01Intensity", &M::map01Intensity)
        .field("map01Scatter", &M::map01Scatter)
        .field("map02Threshold", &M::map02Threshold)
        .field("map02Intensity", &M::map02Intensity)
        .field("map02Scatter", &M::map02Scatter)
        .field("map03Threshold", &M::map03Threshold)
        .field("map03Intensity", &M::map03Intensity)
        .field("map03Scatter", &M::map03Scatter);
}

void MapBloom::begin() {
    // An unset object and an object without the component both end as a null volume and give the
    // same error.
    volume = globalVolume ? globalVolume->get<engine::PostEffects>() : nullptr;
    if (!volume) {
        engine::log::error("MapBloom on '" + object().path() + "': the global volume object has no volume component");
        return;
    }
    if (!volume->hasBloom) {
        engine::log::error("Failed to access Bloom settings from Volume profile!");
        return;
    }
    auto write = [this](float threshold, float intensity, float scatter) {
        volume->bloomThreshold = threshold;
        volume->bloomIntensity = intensity;
        volume->bloomScatter = scatter;
    };
    // These are separate tests, not an else chain: with map01 and map03 both set, the default
    // threshold is first 0.03 and ends at 0.88.
    if (map01) write(map01Threshold, map01Intensity, map01Scatter);
    if (map02) write(map02Threshold, map02Intensity, map02Scatter);
    if (map03) write(map03Threshold, map03Intensity, map03Scatter);
}

} // namespace game
