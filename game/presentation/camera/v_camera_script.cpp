/*
 * Tries every frame to give the follow camera a fence, and does nothing more once that fence has a
 * shape.
 */
#include "game/presentation/camera/v_camera_script.hpp"

#include <vector>

#include "engine/camera/camera_fence.hpp"
#include "engine/camera/follow_camera.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/polygon_collider.hpp"
#include "engine/scene/world.hpp"

namespace game {

void VCameraScript::describe(engine::TypeBuilder<VCameraScript>& t) {
    t.field("vcam", &VCameraScript::vcam)
        .field("confinerCollider", &VCameraScript::confinerCollider)
        .field("confiner", &VCameraScript::confiner);
}

void VCameraScript::frame() {
    if (confiner && confiner->hasShape()) return;
    if (!vcam) vcam = get<engine::FollowCamera>();
    if (!vcam) return;
    engine::Object* shape = world().findByName(confinerName);
    // A missing piece ends the attempt quietly; references found so far are kept for the next
    // frame.
    if (!shape) return;
    confinerCollider = shape->get<engine::PolygonCollider>();
    if (!confinerCollider) return;
    if (!confiner) confiner = vcam->get<engine::CameraFence>();
    // A fence already on the camera is reused, and one is added only when there is none.
    if (!confiner) confiner = &vcam->object().add<engine::CameraFence>();
    // The collider's points are turned into world positions once, so the fence does not follow a
    // collider that moves later.
    std::vector<engine::Vec2> outline;
    outline.reserve(confinerCollider->points().size());
    for (engine::Vec2 p : confinerCollider->points())
        outline.push_back(confinerCollider->toWorld(p));
    confiner->setShape(std::move(outline));
}

} // namespace game
