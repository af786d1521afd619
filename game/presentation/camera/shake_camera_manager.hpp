#pragma once
// Stand-in for the camera-shake manager until it lands: the shared instance and the shake request,
// which does nothing yet.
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
