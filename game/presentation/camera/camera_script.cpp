/*
 * Keeps the follow camera on the hero and moves its framing over time. LookDown, LookUp and
 * MoveTop only record a start, a target and a time; frame then does the movement from the game
 * clock, so they have no visible effect unless frame keeps running. References are looked up again
 * whenever they are empty, which lets the view pass to a new body after a death. While freeCamera
 * is set, look requests are refused and a newly found hero is not made the target.
 */
#include "game/presentation/camera/camera_script.hpp"

#include <algorithm>

#include "engine/camera/follow_camera.hpp"
#include "engine/camera/framing.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/hero/body/player_one_script.hpp"
#include "game/hero/controller/players_controller.hpp"

namespace game {

// defaultY_onLowMap is not among these fields, because begin takes it from the framing the camera
// starts with.
void CameraScript::describe(engine::TypeBuilder<CameraScript>& t) {
    t.field("playerOne", &CameraScript::playerOne)
        .field("playersController", &CameraScript::playersController)
        .field("vcam", &CameraScript::vcam)
        .field("defaultY_onMiddleMap", &CameraScript::defaultY_onMiddleMap)
        .field("defaultY_onTopMap", &CameraScript::defaultY_onTopMap)
        .field("transitionDuration", &CameraScript::transitionDuration)
        .field("freeCamera", &CameraScript::freeCamera)
        .field("top", &CameraScript::top)
        .field("moveSpeed", &CameraScript::moveSpeed);
    t.method("LookNormal", &CameraScript::LookNormal)
        .method("LookDown", &CameraScript::LookDown)
        .method("LookUp", &CameraScript::LookUp)
        .method("RestoreCameraFollow", &CameraScript::RestoreCameraFollow);
}

// Looks the camera up on this object when vcam is empty, so calling it also fills vcam. It gives
// null when there is no camera.
engine::Framing* CameraScript::framing() {
    if (!vcam) vcam = get<engine::FollowCamera>();
    return vcam ? &vcam->framing() : nullptr;
}

void CameraScript::begin() {
    canLookDown = true;
    if (engine::Framing* f = framing())
        defaultY_onLowMap = f->screenPosY;
    else
        engine::log::error("CameraScript: no follow camera to frame the hero with");
    playersController = world().findFirst<PlayersController>();
    // The first search goes by the body's component type; later ones, in refindHero, go by tag.
    if (!playerOne)
        if (PlayerOneScript* body = world().findFirst<PlayerOneScript>().get()) playerOne = &body->object();
    if (vcam && playerOne) {
        vcam->setTarget(playerOne.get());
        vcam->setAimTarget(playerOne.get());
    }
}

void CameraScript::refindHero() {
    if (!playerOne) playerOne = world().findByTag("PlayerOne");
}

void CameraScript::frame() {
    if (!playersController) playersController = world().findFirst<PlayersController>();
    // While the hero lies dead the view stays where the body was, until a new one stands.
    if (!playerOne && !(playersController && playersController->isDead)) {
        refindHero();
        // The hero is remembered even when the camera is free, but the target is left alone so
        // that a cut scene keeps the view.
        if (playerOne && !freeCamera && vcam) vcam->setTarget(playerOne.get());
    }

    const double now = world().clock().gameTime();
    if (easing_) {
        if (engine::Framing* f = framing()) {
            const double elapsed = now - easeStart_;
            // A transition of zero length goes straight to the other branch, so the division never
            // sees zero. Easing from 0.5 to 0 over 0.5 s, the framing is at 0.3 after 0.2 s: t is
            // 0.4, and 0.5 - 0.5 × 0.4 = 0.3.
            if (elapsed < transitionDuration) {
                const float t = std::clamp(static_cast<float>(elapsed / transitionDuration), 0.0f, 1.0f);
                f->screenPosY = startScreenY + (targetScreenY - startScreenY) * t;
            } else {
                // The target is written exactly, since the last eased frame normally falls a
                // little short of it.
                f->screenPosY = targetScreenY;
                easing_ = false;
            }
        } else {
            easing_ = false;
        }
    }
    if (movingTop_ && top) {
        // A duration of 0 counts as already finished, so the object lands on its destination at
        // the next frame.
        const double t = topDuration_ > 0 ? (now - topStart_) / topDuration_ : 1.0;
        if (t < 1) {
            top->setPosition(topFrom_ + (topTo_ - topFrom_) * static_cast<float>(t));
        } else {
            top->setPosition(topTo_);
            movingTop_ = false;
        }
    }
}

void CameraScript::LookNormal() {
    if (freeCamera) return;
    if (!playerOne) {
        refindHero();
        if (playerOne && vcam) vcam->setTarget(playerOne.get());
    }
    if (!playersController) playersController = world().findFirst<PlayersController>();
    if (playersController) playersController->centerCamera = false;
    engine::Framing* f = framing();
    // A hero at height 4 gets the middle framing; exactly 3.5 already counts as middle and exactly
    // 4.5 as top.
    if (!f || !playerOne) return;
    const float y = playerOne->position().y;
    f->screenPosY = y < middleHeight ? defaultY_onLowMap : y < topHeight ? defaultY_onMiddleMap : defaultY_onTopMap;
}

void CameraScript::startEase(float target) {
    engine::Framing* f = framing();
    if (!f) return;
    // Every request starts over from where the framing is now; one clock serves them all.
    startScreenY = f->screenPosY;
    targetScreenY = target;
    easeStart_ = world().clock().gameTime();
    startTime = static_cast<float>(easeStart_);
    easing_ = true;
}

void CameraScript::LookDown() {
    if (freeCamera || !canLookDown) return;
    startEase(0);
}

void CameraScript::LookUp() {
    if (freeCamera) return;
    startEase(1);
}

void CameraScript::RestoreCameraFollow() {
    refindHero();
    // The framing call is made for its lookup too: once it gives a result, vcam is set and can be
    // used below.
    if (!framing() || !playerOne) return;
    vcam->setTarget(playerOne.get());
    vcam->setAimTarget(playerOne.get());
}

void CameraScript::MoveTop(engine::Vec3 destination) {
    if (!top) return;
    topFrom_ = top->position();
    topTo_ = destination;
    topStart_ = world().clock().gameTime();
    const float distance = (destination - topFrom_).length();
    // Constant speed: 6 units at speed 2 take 3 s. A speed of zero or less gives duration 0, which
    // means a jump instead of a division by zero.
    topDuration_ = moveSpeed > 0 ? distance / moveSpeed : 0;
    movingTop_ = true;
}

} // namespace game
