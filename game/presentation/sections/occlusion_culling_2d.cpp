/*
 * Objects in a list are switched on or off by whether their box overlaps the camera's view. wake
 * finds the camera and has ComputeBoxes store a fixed box for each listed object; physicsStep then
 * runs Cull at intervals, which compares those boxes with the camera's present position. Cull does
 * not read the objects' positions, so a box follows a moved object only when ComputeBoxes runs
 * again.
 */
#include "game/presentation/sections/occlusion_culling_2d.hpp"

#include <cmath>

#include "engine/camera/camera.hpp"
#include "engine/data/record_field.hpp"
#include "engine/scene/world.hpp"

namespace game {

using Settings = OcclusionCulling2D::ObjectSettings;

void OcclusionCulling2D::describe(engine::TypeBuilder<OcclusionCulling2D>& t) {
    t.field("objectSettings", &OcclusionCulling2D::objectSettings)
        .field("thisCamera", &OcclusionCulling2D::thisCamera)
        .field("updateRateInSeconds", &OcclusionCulling2D::updateRateInSeconds);
}

void OcclusionCulling2D::wake() {
    if (!thisCamera) thisCamera = get<engine::Camera>();
    ComputeBoxes();
}

void OcclusionCulling2D::ComputeBoxes() {
    // Kept for Cull, so this has to run before the first cull.
    if (thisCamera) cameraHalfWidth = thisCamera->orthographicSize * thisCamera->aspect();
    for (Settings& s : objectSettings) {
        if (!s.theGameObject) continue;
        const engine::Object& o = *s.theGameObject;
        s.title = o.name();
        s.sized = s.size;
        // size is a half extent: 4 with a scale of -2 becomes 8, a box 16 wide. The absolute value
        // matters for mirrored objects, as a negative extent would put left beyond right. Only the
        // local scale counts, not a parent's.
        if (s.multiplySizeByTransformScale) {
            const engine::Vec3 scale = o.localScale();
            s.sized = {s.size.x * std::fabs(scale.x), s.size.y * std::fabs(scale.y)};
        }
        s.center = o.position().xy() + s.offset;
        s.left = s.center.x - s.sized.x;
        s.right = s.center.x + s.sized.x;
        s.bottom = s.center.y - s.sized.y;
        s.top = s.center.y + s.sized.y;
        s.TopRight = {s.right, s.top};
        s.TopLeft = {s.left, s.top};
        s.BottomLeft = {s.left, s.bottom};
        s.BottomRight = {s.right, s.bottom};
    }
}

void OcclusionCulling2D::physicsStep() {
    timer += static_cast<float>(world().clock().frameDt());
    // With an interval of 0.1 and steps of 0.04 the cull comes on the third step, at 0.12; the
    // excess is dropped by the reset.
    if (timer <= updateRateInSeconds) return;
    timer = 0;
    Cull();
}

void OcclusionCulling2D::Cull() {
    if (!thisCamera) return;
    const engine::Vec2 at = thisCamera->object().position().xy();
    const float halfHeight = thisCamera->orthographicSize;
    const float viewLeft = at.x - cameraHalfWidth, viewRight = at.x + cameraHalfWidth;
    const float viewBottom = at.y - halfHeight, viewTop = at.y + halfHeight;
    for (Settings& s : objectSettings) {
        engine::Object* o = s.theGameObject.get();
        // All four tests must hold. A view from -10 to 10 excludes a box whose left edge is
        // exactly 10.
        if (!o) continue;
        // Touching an edge counts as outside.
        const bool inView = s.bottom < viewTop && s.left < viewRight && s.top > viewBottom && s.right > viewLeft;
        // Sets the object's own active state on every cull, overriding what other code set on a
        // listed object.
        o->setOwnActive(inView);
    }
}

} // namespace game

namespace engine {

// Only the authored settings are registered; the edges and corners are left out because
// ComputeBoxes derives them. It also overwrites title with the object's name.
const FieldType& FieldTraits<game::Settings>::type() {
    static const FieldType& t =
        RecordFields<game::Settings>("ObjectSettings")
            .member("title", &game::Settings::title)
            .member("theGameObject", &game::Settings::theGameObject)
            .member("size", &game::Settings::size)
            .member("offset", &game::Settings::offset)
            .member("DrawColor", &game::Settings::DrawColor)
            .member("multiplySizeByTransformScale", &game::Settings::multiplySizeByTransformScale)
            .member("showBorders", &game::Settings::showBorders)
            .type();
    return t;
}

} // namespace engine
