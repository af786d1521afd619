#pragma once
// The scene's camera-shake service: callers hand it their own impulse source, which sends one impulse
// scaled by the global shake force; the shake's shape and length are the source's own.
#include "engine/camera/shake_emitter.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class ShakeCameraManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ShakeCameraManager>& t);

    // The first manager of the current scene; one destroyed with its scene counts as none.
    static inline engine::Ref<ShakeCameraManager> instance;
    float globalShakeForce = 1;

    void wake() override;
    void CameraShake(engine::ShakeEmitter* impulseSource);
};

} // namespace game
