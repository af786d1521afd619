#pragma once
// Chooses a water body's look by the graphics quality level: the refraction and reflection texture sizes
// of its surface effect and the material of its mesh, with a second set of materials for deep water.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Material;
class WaterSurface;
} // namespace engine

namespace game {

class WaterDependingOnQuality : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WaterDependingOnQuality>& t);

    std::shared_ptr<engine::Material> lowWaterMaterial;
    std::shared_ptr<engine::Material> mediumWaterMaterial;
    std::shared_ptr<engine::Material> highWaterMaterial;
    std::shared_ptr<engine::Material> lowDeepWaterMaterial;
    std::shared_ptr<engine::Material> mediumDeepWaterMaterial;
    std::shared_ptr<engine::Material> highDeepWaterMaterial;
    bool deepWater = false;
    engine::Ref<engine::WaterSurface> waterObject;

    void begin() override;
    void ChangeAccording();
    void ChangeWaterMaterial(const std::shared_ptr<engine::Material>& material);
};

} // namespace game
