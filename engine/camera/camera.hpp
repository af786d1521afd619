#pragma once
// The orthographic camera: its view is 2 × size high and as wide as the screen's aspect makes it,
// centred on its object. Viewport coordinates run 0..1 and screen coordinates in pixels, both from the
// bottom left.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/render/rect.hpp"

namespace engine {

class Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera& other);

    static void describe(TypeBuilder<Camera>& t);

    float orthographicSize = 5;
    Color clearColor = Color::black();

    // At most one camera is the main one: the one the driver moves.
    bool isMain() const { return main_; }
    void setMain(bool main);

    // Screen width / height, from the application's settings.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Vec2 viewSize() const;
    Rect viewRect() const;

    // z passes through as the distance from the camera's plane.
    Vec3 worldToViewport(Vec3 world) const;
    Vec3 viewportToWorld(Vec3 viewport) const;
    Vec3 worldToScreen(Vec3 world) const;
    Vec3 screenToWorld(Vec3 screen) const;

    // A headless render only counts.
    void renderNow() { ++renders_; }
    int renderCount() const { return renders_; }

    void onEnable() override;

private:
    friend class CameraDriver;
    bool main_ = false;
    bool registered_ = false;
    int renders_ = 0;
    Vec2 shakeApplied_{}; // the driver's last offset, taken off before the next one goes on
};

} // namespace engine
