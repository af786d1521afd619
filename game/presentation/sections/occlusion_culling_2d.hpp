#pragma once
// Box culling on the camera: each listed object has a fixed box, computed once, and is active exactly
// while its box overlaps the camera's view. The test runs about ten times a second on physics time, so a
// pause holds the last state.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Camera;
}

namespace game {

class OcclusionCulling2D : public engine::Component {
public:
    // One culled object and its box.
    struct ObjectSettings {
        std::string title;
        engine::Ref<engine::Object> theGameObject;
        engine::Vec2 size{1, 1};
        engine::Vec2 offset{0, 0};
        bool multiplySizeByTransformScale = true;
        engine::Vec2 sized{};
        engine::Vec2 center{};
        engine::Vec2 TopRight{}, TopLeft{}, BottomLeft{}, BottomRight{};
        float right = 0, left = 0, top = 0, bottom = 0;
        engine::Color DrawColor = engine::Color::white();
        bool showBorders = true;
    };

    static void describe(engine::TypeBuilder<OcclusionCulling2D>& t);

    std::vector<ObjectSettings> objectSettings = std::vector<ObjectSettings>(1);
    engine::Ref<engine::Camera> thisCamera;
    float cameraHalfWidth = 0;
    float updateRateInSeconds = 0.1f;
    float timer = 0;

    // The boxes from the objects' places now; done once when the camera is created.
    void ComputeBoxes();
    // One visibility pass over every entry against the camera's view now.
    void Cull();

    void wake() override;
    void physicsStep() override;
};

} // namespace game

namespace engine {
template <> struct FieldTraits<game::OcclusionCulling2D::ObjectSettings> { static const FieldType& type(); };
} // namespace engine
