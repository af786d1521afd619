#pragma once
// A zone that dims the map: when the hero enters, the global light sinks to a faint glow over a few
// seconds, and stays so until the scene is loaded again.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Collider;
class Light;
} // namespace engine

namespace game {

class LightIntensityController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LightIntensityController>& t);

    static constexpr float kDimmed = 0.09f;

    engine::Ref<engine::Light> globalLight;
    float duration = 2;
    float initialIntensity = 0;
    float targetIntensity = 0;
    float startTime = 0;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;

    engine::Routine ChangeLightIntensity();
};

} // namespace game
