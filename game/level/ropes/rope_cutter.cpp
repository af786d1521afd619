/*
 * Turns the held pointer's screen position into a world point each frame, probes that point and
 * destroys the rope part found there. At most one part goes per frame, so a drag across a rope
 * cuts only where a frame samples it.
 */
#include "game/level/ropes/rope_cutter.hpp"

#include "engine/app/application.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace game {

void RopeCutter::frame() {
    const engine::Pointer& pointer = app().module<engine::Input>().pointer();
    if (!pointer.held()) return;
    const engine::Camera* camera = app().module<engine::CameraDriver>().mainCamera();
    const engine::Vec2 screen = pointer.position();
    const engine::Vec3 at =
        camera ? camera->screenToWorld({screen.x, screen.y, 0}) : engine::Vec3{screen.x, screen.y, 0};
    // A ray of no length: whatever lies at the point.
    const engine::Hit hit = engine::physics().rayFirst({at.x, at.y}, {0, 1}, 0);
    // A part already waiting to be destroyed is passed over, so it is not logged and destroyed a
    // second time.
    if (!hit || !hit.object->hasTag("Link") || hit.object->pendingDestroy()) return;
    const engine::Object* rope = hit.object->parent();
    engine::log::info("The pointer cuts the rope part '" + hit.object->name() + "'" +
                      (rope ? " of '" + rope->name() + "'" : std::string()));
    world().destroy(hit.object);
}

} // namespace game
