#pragma once
// A map's bloom: the threshold, intensity and scatter of the global post-processing volume, chosen by the
// map flags set in the scene (a later flag overrides an earlier one).
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class PostEffects;
} // namespace engine

namespace game {

class MapBloom : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MapBloom>& t);

    engine::Ref<engine::Object> globalVolume;
    engine::Ref<engine::PostEffects> volume;
    bool map01 = false, map02 = false, map03 = false;
    float map01Threshold = 0.03f, map01Intensity = 0.04f, map01Scatter = 0;
    float map02Threshold = 0.03f, map02Intensity = 0.04f, map02Scatter = 0;
    float map03Threshold = 0.88f, map03Intensity = 0.86f, map03Scatter = 0.8f;

    void begin() override;
};

} // namespace game
