#pragma once
// Binds the map's "Confiner" outline as the follow camera's fence, as soon as the scene holds one.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class CameraFence;
class FollowCamera;
class PolygonCollider;
} // namespace engine

namespace game {

class VCameraScript : public engine::Component {
public:
    static void describe(engine::TypeBuilder<VCameraScript>& t);

    static constexpr const char* confinerName = "Confiner";

    engine::Ref<engine::FollowCamera> vcam;
    engine::Ref<engine::PolygonCollider> confinerCollider;
    engine::Ref<engine::CameraFence> confiner;

    void frame() override;
};

} // namespace game
