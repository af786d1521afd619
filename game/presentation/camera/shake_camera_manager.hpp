#pragma once
// A scene's camera-shake service: the first manager that wakes is the shared instance, and callers hand
// the shake request their own impulse source. The request itself waits on the camera's shake handling and
// does nothing yet.
#include "engine/camera/shake_emitter.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class ShakeCameraManager : public engine::Component {
public:
    // The first manager that wakes; later ones leave it unchanged.
    static inline engine::Ref<ShakeCameraManager> instance;
    float globalShakeForce = 1;

    void wake() override {
        if (!instance) instance = engine::Ref<ShakeCameraManager>(this);
    }
    void CameraShake(engine::ShakeEmitter* impulseSource) { (void)impulseSource; }
};

} // namespace game
