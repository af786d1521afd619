/*
 * Scales the driver's shake at the current game time by this receiver's gain; without a camera
 * driver module the offset is zero.
 */
#include "engine/camera/shake_receiver.hpp"

#include "engine/app/application.hpp"
#include "engine/camera/camera_driver.hpp"

namespace engine {

void ShakeReceiver::describe(TypeBuilder<ShakeReceiver>& t) {
    t.field("gain", &ShakeReceiver::gain);
}

Vec3 ShakeReceiver::offset() const {
    const CameraDriver* driver = app().findModule<CameraDriver>();
    return driver ? driver->shakeAt(world().clock().gameTime()) * gain : Vec3{};
}

} // namespace engine
