#pragma once
// A virtual camera that frames a target: the target sits at the framing's screen position, ahead of its
// motion by the look-ahead time, and the view stays inside the camera's fence when it has one.
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Framing;

class FollowCamera : public VirtualCamera {
public:
    static void describe(TypeBuilder<FollowCamera>& t);

    Ref<Object> target;
    // Kept for the game to read; an orthographic 2D view never turns towards it.
    Ref<Object> aimTarget;

    void setTarget(Object* object) { target = object; }
    void clearTarget() { target = {}; }
    void setAimTarget(Object* object) { aimTarget = object; }
    void clearAimTarget() { aimTarget = {}; }

    // The framing on this object, added when missing.
    Framing& framing();

    CameraPose evaluate(CameraDriver& driver, float aspect) override;

    void wake() override;
};

} // namespace engine
