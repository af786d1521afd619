#pragma once
// A zone that starts a cut scene when the hero walks in: on every entry, or on the first only.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class StateCamera;
}

namespace game {

class StateDrivenCameraController;

class TriggerCutScene : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TriggerCutScene>& t);

    engine::Ref<StateDrivenCameraController> stateDrivenCameraController;
    engine::Ref<engine::StateCamera> stateDrivenCamera;
    std::string targetCutScene;
    bool showOnce = false;
    bool alreadyShown = false;
    float blendTime = 0.5f;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
