#pragma once
// A zone that dims the global light from its left edge to its right as the hero walks through it, and
// brings the forest ambience back once when he is outside.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class BoxCollider;
class Light;
} // namespace engine

namespace game {

class SoundManager;

class LightIntensityByPlayerPos : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LightIntensityByPlayerPos>& t);

    engine::Ref<engine::Light> globalLight;
    engine::Ref<engine::Object> player; // the hero's body
    float maxIntensity = 1;
    float minIntensity = 0.38f;
    engine::Color newColor = engine::Color::white();
    bool turnOffAmbientSound = false;
    engine::Ref<engine::BoxCollider> lightZone;
    engine::Ref<SoundManager> soundManager;

    void begin() override;
    void frame() override;
    // The global light's intensity with the hero at this x inside the zone.
    float intensityAt(float x) const;
};

} // namespace game
