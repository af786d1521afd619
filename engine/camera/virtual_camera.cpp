/*
 * Connects a virtual camera to the application's camera driver, which it joins once and asks
 * whether it is the live one.
 */
#include "engine/camera/virtual_camera.hpp"

#include "engine/app/application.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/camera/state_camera.hpp"
#include "engine/core/object.hpp"

namespace engine {

// Leaves registered_ false, so a copy adds itself to the driver when it is enabled.
VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : Component(other), priority(other.priority), lensSize(other.lensSize) {}

void VirtualCamera::describe(TypeBuilder<VirtualCamera>& t) {
    t.field("priority", &VirtualCamera::priority);
    t.field("lensSize", &VirtualCamera::lensSize);
}

bool VirtualCamera::isLive() const {
    CameraDriver* driver = app().findModule<CameraDriver>();
    return driver && driver->liveCamera() == this;
}

bool VirtualCamera::isCandidate() const {
    // Starting at the parent keeps a StateCamera on this same object from ruling itself out.
    Object* parent = object().parent();
    return !parent || !parent->findInParents<StateCamera>();
}

void VirtualCamera::onEnable() {
    CameraDriver& driver = app().module<CameraDriver>();
    // Taken before the early return, so enabling again also renews the stamp that settles ties.
    enableStamp_ = driver.nextEnableStamp();
    if (registered_) return;
    registered_ = true;
    driver.add(*this);
}

} // namespace engine
