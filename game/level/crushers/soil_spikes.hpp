#pragma once
// Spikes hidden in the soil that rise for good a moment after the hero steps onto their trigger.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Collider;
class Object;
class SoundSource;
} // namespace engine

namespace game {

class SoilSpikes : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SoilSpikes>& t);

    bool spikes = false;
    float raiseSpeed = 1;
    engine::Ref<engine::Object> spikesGO;
    float incrementY = 0;
    float startPos = 0;
    float spikesY = 0;
    engine::Ref<engine::SoundSource> audioSource;
    bool justOnce = false;

    void begin() override;
    void frame() override;
    void triggerBegin(engine::Collider& other) override;

private:
    engine::Routine raiseSoon();
};

} // namespace game
