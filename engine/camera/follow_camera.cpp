/*
 * Works out where the view's centre must lie for the target to appear at its screen position, then
 * moves its own object there and returns the pose. Look-ahead shifts the aim point first and the
 * fence has the last word.
 */
#include "engine/camera/follow_camera.hpp"

#include "engine/camera/camera_driver.hpp"
#include "engine/camera/camera_fence.hpp"
#include "engine/camera/framing.hpp"
#include "engine/core/object.hpp"

namespace engine {

void FollowCamera::describe(TypeBuilder<FollowCamera>& t) {
    t.inherit<VirtualCamera>();
    t.field("target", &FollowCamera::target);
    t.field("aimTarget", &FollowCamera::aimTarget);
    t.method("clearTarget", &FollowCamera::clearTarget);
    t.method("clearAimTarget", &FollowCamera::clearAimTarget);
}

void FollowCamera::wake() {
    framing();
}

Framing& FollowCamera::framing() {
    if (Framing* f = get<Framing>()) return *f;
    return object().add<Framing>();
}

CameraPose FollowCamera::evaluate(CameraDriver& driver, float aspect) {
    Vec2 view{2 * lensSize * aspect, 2 * lensSize};
    Vec3 own = object().position();
    // Without a target the camera stays where it is, though still subject to the fence.
    Vec2 centre = own.xy();
    if (Object* t = target.get()) {
        const Framing& f = framing();
        Vec2 aim = t->position().xy();
        if (f.lookAheadSeconds != 0) aim += driver.velocityOf(*t).value_or(Vec2{}) * f.lookAheadSeconds;
        // Screen y runs down from the top: 0 puts the target on the top edge.
        centre = {aim.x + (0.5f - f.screenPosX) * view.x, aim.y + (f.screenPosY - 0.5f) * view.y};
    }
    if (const CameraFence* fence = get<CameraFence>(); fence && fence->live()) centre = fence->confine(centre, view);
    object().setPosition({centre.x, centre.y, own.z});
    return {centre, lensSize};
}

} // namespace engine
