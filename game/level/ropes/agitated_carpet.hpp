#pragma once
// A rope bridge: its steps are its children. The hero's first entry sends a dip along the steps from the
// last to the first; once a step has fallen, every later entry clears the steps and rebuilds them all as
// they stood at start.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Object;
class SoundSource;
} // namespace engine

namespace game {

class AgitatedCarpet : public engine::Component {
public:
    // One step as it stood at start.
    struct BridgeStepData {
        engine::Vec3 position;
        engine::Quat rotation;
        engine::Vec3 scale;
        bool isActive = true;
    };

    static void describe(engine::TypeBuilder<AgitatedCarpet>& t);

    float waveHeight = 1;
    float waveSpeed = 1;
    bool childHasBeenFallen = false;
    engine::Ref<engine::SoundSource> audioSource;
    bool firstTime = true;
    std::vector<BridgeStepData> originalBridgeSteps;
    engine::TemplateRef bridgeStepPrefab;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;

    void GetBridgeChildsPos();
    void DestroyTheRests();
    void RestoreBridge();
    engine::Routine MoveChildrenSequentiallyBackwards();
    engine::Routine MoveChildBack(engine::Ref<engine::Object> child);
};

} // namespace game
