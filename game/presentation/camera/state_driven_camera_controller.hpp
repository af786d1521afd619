#pragma once
// Cut scenes: raises a state of the state-driven camera by name, so that the view blends to that
// state's camera, takes the hero's in-game input away, and gives the view back after 2 s and the input
// after 2 s more (game time). The boss room holds its state until the room is left.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class FollowCamera;
class StateCamera;
} // namespace engine

namespace game {

class CameraScript;
class PlayersController;

class StateDrivenCameraController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<StateDrivenCameraController>& t);

    static constexpr double showSeconds = 2;
    static constexpr double controlsBackSeconds = 2;

    engine::Ref<engine::StateCamera> animCam;
    engine::Ref<CameraScript> cameraScript;
    engine::Ref<engine::FollowCamera> vcam;
    engine::Ref<PlayersController> playersController;
    std::string cutSceneName;

    void ShowCutScene(const std::string& targetCutScene);
    void RestoreCameraPlayer();
    void restoreControls();
    void StatenCamBoss(const std::string& targetCutScene);
    void RestoreStatenCamBoss(const std::string& targetCutScene);

    void begin() override;

private:
    void findMissing();
};

} // namespace game
