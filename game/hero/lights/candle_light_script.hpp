#pragma once
// A flickering flame: the hero's torch and lamp and the background torches of the maps. While lit it
// draws its intensity anew every 0.15 s; holding the torch, the flame's sprite glows.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Light;
class Material;
} // namespace engine

namespace game {

class CandleLightScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CandleLightScript>& t);

    // First flicker after this many seconds, then one every kFlickerPeriod.
    static constexpr double kFlickerDelay = 0.1;
    static constexpr double kFlickerPeriod = 0.15;

    bool alwaysTurnOn = false;
    engine::Ref<engine::Light> light2d;
    engine::Ref<engine::Object> redLight;
    std::shared_ptr<engine::Material> torchGlow;
    std::shared_ptr<engine::Material> defaultMat;
    float minIntensity = 1.2f;
    float maxIntensity = 1.74f;

    void begin() override;

    void ActivateCandleLight();
    void DeactivateCandleLight();
    // One flicker step.
    void CandleLight();

    // The first 2D light at or under the object, inactive ones included; none for none.
    static engine::Light* FirstLightUnder(const engine::Ref<engine::Object>& holder);
};

} // namespace game
