#pragma once
// The follow camera's framing: the hero's vertical screen position by the height he stands at, a timed
// look down and look up on request, and the follow target kept on the hero's current body.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class FollowCamera;
class Framing;
} // namespace engine

namespace game {

class PlayersController;

class CameraScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CameraScript>& t);

    // Heights that split the low, middle and top framings.
    static constexpr float middleHeight = 3.5f;
    static constexpr float topHeight = 4.5f;

    engine::Ref<engine::Object> playerOne;
    engine::Ref<PlayersController> playersController;
    engine::Ref<engine::FollowCamera> vcam;
    float defaultY_onLowMap = 0.5f;
    float defaultY_onMiddleMap = 0.5f;
    float defaultY_onTopMap = 0.5f;
    float transitionDuration = 0.5f;
    float startScreenY = 0;
    float targetScreenY = 0;
    float startTime = 0;
    bool freeCamera = false;
    bool canLookDown = true;
    engine::Ref<engine::Object> top;
    float moveSpeed = 1;

    void LookNormal();
    void LookDown();
    void LookUp();
    void RestoreCameraFollow();
    void MoveTop(engine::Vec3 destination);

    // Whether a look-down or look-up ease is still writing the framing.
    bool easing() const { return easing_; }

    void begin() override;
    void frame() override;

private:
    engine::Framing* framing();
    void startEase(float target);
    void refindHero();

    bool easing_ = false;
    double easeStart_ = 0; // startTime at full precision
    bool movingTop_ = false;
    engine::Vec3 topFrom_{};
    engine::Vec3 topTo_{};
    double topStart_ = 0;
    double topDuration_ = 0;
};

} // namespace game
