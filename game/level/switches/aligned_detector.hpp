#pragma once
// The glowing spot of a push puzzle: solving it lights it, switches its targets and plays a sound;
// unsolving it fades the light out. The light pulses while the spot stays solved.
#include <memory>
#include <string>

#include "engine/audio/clip.hpp"
#include "engine/audio/sound_source.hpp"
#include "engine/core/component.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/render/light.hpp"

namespace game {

class LeversNTrapsController;
class StateDrivenCameraController;

class AlignedDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AlignedDetector>& t);

    engine::Ref<engine::Light> light2d;
    bool detected = false;
    engine::Ref<LeversNTrapsController> leversNTrapsController;
    int LeverID = 0;
    bool hatch = false;
    bool arrowThrower = false;
    bool sawH = false;
    bool automaticDoor = false;
    bool sawL = false;
    engine::Ref<engine::SoundSource> audioSource;
    std::shared_ptr<engine::Clip> start;
    std::shared_ptr<engine::Clip> stop;
    bool lDetector = false;
    engine::Ref<StateDrivenCameraController> stateDrivenCameraController;
    std::string targetCutScene;
    engine::Ref<engine::PolygonCollider> polygonColliderLight;

    void begin() override;

    void Detected();
    void Undetected();
    void Activate();

    // Light sequences, each run as a repeated call.
    void PumpUpLightFirstTime();
    void PumpUpLight();
    void LowLight();
    void SwitchOffLight();

private:
    void playClip(const std::shared_ptr<engine::Clip>& clip);
};

} // namespace game
