#pragma once
// A door that slides vertically on a kinematic body between its start height and its open height,
// turning back from wherever it is when switched mid-travel.
#include "engine/audio/sound_source.hpp"
#include "engine/camera/shake_emitter.hpp"
#include "engine/core/component.hpp"
#include "engine/physics/body.hpp"

namespace game {

class AutomaticDoor : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AutomaticDoor>& t);

    int doorID = 0;
    bool isOpened = false;
    bool shakeit = false;
    bool moveIt = false;
    bool moveUp = false;
    bool isReversed = false;
    float speed = 0;
    float doorOpenOffset = 2;
    engine::Ref<engine::ShakeEmitter> ImpulseSource;
    engine::Ref<engine::Body> rigidbody2d;
    engine::Vec3 initialPosition{};
    float targetYPosition = 0;
    float defaultTargetYPosition = 0;
    engine::Ref<engine::SoundSource> audioSource;

    void begin() override;
    void frame() override;

    void OpenTheDoor();
    void CloseTheDoor();

    float openHeight() const { return isReversed ? targetYPosition : defaultTargetYPosition; }
    float closedHeight() const { return initialPosition.y; }

private:
    // The height last asked of the body: a kinematic move lands only at the next physics step, so the
    // transform lags behind it on frames without one, and stepping from the transform would lose travel.
    float commandedY_ = 0;
};

} // namespace game
