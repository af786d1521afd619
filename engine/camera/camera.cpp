/*
 * Converts points between world, viewport and screen pixels for a view centred on the object. The
 * conversions rest on viewRect(), which is worked out anew at each call, and the screen ones go
 * through the viewport ones. Being enabled or made main is reported to CameraDriver, which chooses
 * among the cameras and moves the main one.
 */
#include "engine/camera/camera.hpp"

#include "engine/app/application.hpp"
#include "engine/camera/camera_driver.hpp"
#include "engine/core/object.hpp"

namespace engine {

// The copy is neither main nor registered, so cloning the main camera does not make a second one,
// and the clone registers itself when enabled.
Camera::Camera(const Camera& other)
    : Component(other), orthographicSize(other.orthographicSize), clearColor(other.clearColor) {}

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize);
    t.field("clearColor", &Camera::clearColor);
    t.field("main", &Camera::main_);
    t.method("renderNow", &Camera::renderNow);
}

void Camera::setMain(bool main) {
    main_ = main;
    // Clearing the flag promotes no other camera, so there may be no main one afterwards.
    if (main) app().module<CameraDriver>().madeMain(*this);
}

int Camera::pixelWidth() const {
    return app().settings().screenWidth;
}
int Camera::pixelHeight() const {
    return app().settings().screenHeight;
}

float Camera::aspect() const {
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vec2 Camera::viewSize() const {
    // A size of 5 on a 1920 by 1080 screen gives a view about 17.8 wide and 10 high.
    float h = 2 * orthographicSize;
    return {h * aspect(), h};
}

Rect Camera::viewRect() const {
    return Rect::around(object().position().xy(), viewSize());
}

Vec3 Camera::worldToViewport(Vec3 world) const {
    Rect r = viewRect();
    Vec2 s = r.size();
    // An axis of zero size reads as 0 rather than dividing by zero.
    return {s.x != 0 ? (world.x - r.min.x) / s.x : 0, s.y != 0 ? (world.y - r.min.y) / s.y : 0,
            world.z - object().position().z};
}

Vec3 Camera::viewportToWorld(Vec3 viewport) const {
    Rect r = viewRect();
    Vec2 s = r.size();
    return {r.min.x + viewport.x * s.x, r.min.y + viewport.y * s.y, object().position().z + viewport.z};
}

Vec3 Camera::worldToScreen(Vec3 world) const {
    Vec3 v = worldToViewport(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    return viewportToWorld({w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, screen.z});
}

void Camera::onEnable() {
    // Registers once, however often the camera is enabled again; the driver skips cameras that are
    // not live.
    if (registered_) return;
    registered_ = true;
    app().module<CameraDriver>().add(*this);
}

} // namespace engine
