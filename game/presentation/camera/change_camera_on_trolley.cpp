/*
 * Switches the follow camera's look-ahead time and horizontal screen position between a riding
 * pair and a walking pair, leaving its other framing values as they are.
 */
#include "game/presentation/camera/change_camera_on_trolley.hpp"

#include "engine/camera/follow_camera.hpp"
#include "engine/camera/framing.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/presentation/camera/camera_script.hpp"

namespace game {

void ChangeCameraOnTrolley::describe(engine::TypeBuilder<ChangeCameraOnTrolley>& t) {
    t.field("vcam", &ChangeCameraOnTrolley::vcam);
    t.method("TrolleyCameraOn", &ChangeCameraOnTrolley::TrolleyCameraOn)
        .method("TrolleyCameraOff", &ChangeCameraOnTrolley::TrolleyCameraOff);
}

engine::FollowCamera* ChangeCameraOnTrolley::camera() {
    // An empty reference is filled from the scene's CameraScript, whose own may still be empty
    // too. In that case the caller changes nothing, and its next call searches again.
    if (!vcam)
        if (CameraScript* script = world().findFirst<CameraScript>().get()) vcam = script->vcam;
    if (!vcam) engine::log::warning("ChangeCameraOnTrolley: no follow camera to frame the ride with");
    return vcam.get();
}

void ChangeCameraOnTrolley::TrolleyCameraOn() {
    if (engine::FollowCamera* cam = camera()) {
        engine::Framing& f = cam->framing();
        f.lookAheadSeconds = rideLookAhead;
        f.screenPosX = rideScreenX;
    }
}

void ChangeCameraOnTrolley::TrolleyCameraOff() {
    if (engine::FollowCamera* cam = camera()) {
        engine::Framing& f = cam->framing();
        f.lookAheadSeconds = walkLookAhead;
        f.screenPosX = walkScreenX;
    }
}

} // namespace game
