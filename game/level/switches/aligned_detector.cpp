/*
 * Moves a puzzle spot between solved and unsolved. Detected() switches the targets through
 * Activate() and starts the light, while Undetected() starts the fade. Each light phase is a
 * repeated call that changes the light by one step and, at its limit, cancels itself and schedules
 * the next: PumpUpLightFirstTime, then LowLight and PumpUpLight in turn. All phases change the
 * same radius, so the old ones have to be cancelled before another sequence takes over.
 */
#include "game/level/switches/aligned_detector.hpp"

#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/scene/world.hpp"
#include "game/level/switches/levers_n_traps_controller.hpp"
#include "game/level/water_night/light_detector.hpp"
#include "game/presentation/camera/state_driven_camera_controller.hpp"

namespace game {
namespace {

// The pulse swings between these two radii; at kStep a call, one swing takes about (5.8 - 1.8) /
// 0.1 = 40 calls.
constexpr double kFullRadius = 5.8;
constexpr double kLowRadius = 1.8;
constexpr float kStep = 0.1f;

} // namespace

void AlignedDetector::describe(engine::TypeBuilder<AlignedDetector>& t) {
    t.field("detected", &AlignedDetector::detected)
        .field("LeverID", &AlignedDetector::LeverID)
        .field("hatch", &AlignedDetector::hatch)
        .field("arrowThrower", &AlignedDetector::arrowThrower)
        .field("sawH", &AlignedDetector::sawH)
        .field("automaticDoor", &AlignedDetector::automaticDoor)
        .field("sawL", &AlignedDetector::sawL)
        .field("audioSource", &AlignedDetector::audioSource)
        .field("start", &AlignedDetector::start)
        .field("stop", &AlignedDetector::stop)
        .field("lDetector", &AlignedDetector::lDetector)
        .field("targetCutScene", &AlignedDetector::targetCutScene)
        .field("polygonColliderLight", &AlignedDetector::polygonColliderLight);
    // The light phases are scheduled and cancelled by these same strings, so a rename has to reach
    // callRepeating() and cancelCalls() as well.
    t.method("Detected", &AlignedDetector::Detected)
        .method("Undetected", &AlignedDetector::Undetected)
        .method("Activate", &AlignedDetector::Activate)
        .method("PumpUpLightFirstTime", &AlignedDetector::PumpUpLightFirstTime)
        .method("PumpUpLight", &AlignedDetector::PumpUpLight)
        .method("LowLight", &AlignedDetector::LowLight)
        .method("SwitchOffLight", &AlignedDetector::SwitchOffLight);
}

void AlignedDetector::begin() {
    if (engine::Object* first = object().child(0)) light2d = first->get<engine::Light>();
    leversNTrapsController = world().findFirst<LeversNTrapsController>();
    // Looked up only when the spot names a cut-scene; otherwise the reference stays empty and
    // Activate() never needs it.
    if (!targetCutScene.empty()) stateDrivenCameraController = world().findFirst<StateDrivenCameraController>();
    // A source assigned beforehand wins over the one on this object.
    if (!audioSource) audioSource = get<engine::SoundSource>();
}

// One source serves both clips, so unsolving the spot cuts off a solving sound that is still
// playing.
void AlignedDetector::playClip(const std::shared_ptr<engine::Clip>& clip) {
    if (!audioSource) return;
    audioSource->stop();
    audioSource->clip = clip;
    audioSource->play();
}

void AlignedDetector::Detected() {
    // Callers may report the same spot frame after frame. Without this check each report would
    // toggle the targets again and restart the sound and the light.
    if (detected) return;
    // A fade-out still running from the last unsolve would leave the solved spot dark.
    cancelCalls("SwitchOffLight");
    // A leftover pulse phase would run beside the new one and change the same radius.
    cancelCalls("PumpUpLightFirstTime");
    cancelCalls("PumpUpLight");
    cancelCalls("LowLight");
    if (light2d) light2d->setEnabled(true);
    callRepeating("PumpUpLightFirstTime", 0.1, 0.1);
    detected = true;
    Activate();
    playClip(start);
    if (lDetector && light2d) {
        // Added only if missing, so solving the spot again doesn't stack a second detector on the
        // light.
        if (!light2d->get<LightDetector>()) light2d->object().add<LightDetector>();
        if (polygonColliderLight) polygonColliderLight->setEnabled(true);
    }
}

// Clears the flag so that the spot can be solved again. Activate() is not called, so the targets
// are left as they are.
void AlignedDetector::Undetected() {
    playClip(stop);
    callRepeating("SwitchOffLight", 0.1, 0.1);
    detected = false;
}

void AlignedDetector::Activate() {
    if (LeversNTrapsController* switchboard = leversNTrapsController.get()) {
        // The first flag set wins, so one solve switches a single kind here. The sliding door is
        // tested apart from this chain: with hatch and automaticDoor both set and LeverID 3,
        // hatches 3 and sliding doors 3 both switch, provided no cut-scene is named.
        if (hatch)
            switchboard->HatchFinder(LeverID);
        else if (arrowThrower)
            switchboard->ArrowThrowerFinder(LeverID);
        else if (sawH)
            switchboard->SawHFinder(LeverID);
        else if (sawL)
            switchboard->SawLFinder(LeverID);
    }
    if (!targetCutScene.empty()) {
        // A spot with a cut-scene never switches a sliding door.
        if (stateDrivenCameraController) stateDrivenCameraController->ShowCutScene(targetCutScene);
        return;
    }
    if (automaticDoor && leversNTrapsController) leversNTrapsController->ADoorFinder(LeverID);
}

// The only phase that raises the intensity, which stops growing once it reaches 2 while the radius
// goes on to its full size. From a radius of 0 that takes about 58 calls.
void AlignedDetector::PumpUpLightFirstTime() {
    if (!light2d) return;
    if (static_cast<double>(light2d->innerRadius) < kFullRadius) {
        light2d->innerRadius += kStep;
        if (light2d->intensity < 2) light2d->intensity += kStep;
        return;
    }
    cancelCalls("PumpUpLightFirstTime");
    callRepeating("LowLight", 0.1, 0.2);
}

// Shrinks the radius only; the brightness reached in the first rise stays.
void AlignedDetector::LowLight() {
    if (!light2d) return;
    if (static_cast<double>(light2d->innerRadius) > kLowRadius) {
        light2d->innerRadius -= kStep;
        return;
    }
    cancelCalls("LowLight");
    callRepeating("PumpUpLight", 0.1, 0.1);
}

void AlignedDetector::PumpUpLight() {
    if (!light2d) return;
    if (static_cast<double>(light2d->innerRadius) < kFullRadius) {
        light2d->innerRadius += kStep;
        return;
    }
    cancelCalls("PumpUpLight");
    callRepeating("LowLight", 0.1, 0.2);
}

// Cancels the pulse on each call, since a phase still growing the radius would keep the fade from
// ending. The radius alone decides when the fade is over and the light is disabled.
void AlignedDetector::SwitchOffLight() {
    cancelCalls("PumpUpLightFirstTime");
    cancelCalls("PumpUpLight");
    cancelCalls("LowLight");
    if (!light2d) return;
    if (light2d->innerRadius > 0) {
        light2d->innerRadius -= kStep;
        light2d->intensity -= kStep;
        return;
    }
    cancelCalls("SwitchOffLight");
    light2d->setEnabled(false);
}

} // namespace game
