/*
 * Ties each camera component class to the name the component registry knows it by. The
 * CameraDriver constructor makes this call, so the names are registered by the time a driver
 * exists.
 */
#include "engine/camera/camera_components.hpp"

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_fence.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/camera/framing.hpp"
#include "engine/camera/shake_emitter.hpp"
#include "engine/camera/shake_receiver.hpp"
#include "engine/camera/state_camera.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {

void registerCameraComponents() {
    registerComponent<Camera>("Camera");
    registerComponent<FollowCamera>("FollowCamera");
    registerComponent<Framing>("Framing");
    registerComponent<CameraFence>("CameraFence");
    registerComponent<StateCamera>("StateCamera");
    registerComponent<ShakeEmitter>("ShakeEmitter");
    registerComponent<ShakeReceiver>("ShakeReceiver");
}

} // namespace engine
