#pragma once
// Shared by a patch of grass: how strongly and how fast the hero's speed bends it.
#include <memory>

#include "engine/core/component.hpp"

namespace engine {
class Material;
}

namespace game {

class GrassVelocityController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GrassVelocityController>& t);

    static constexpr const char* kInfluence = "_ExternalInfluence";

    float ExternalInfluenceStrength = 0.25f;
    float EaseInTime = 0.15f;
    float EaseOutTime = 0.15f;
    float VelocityTheshold = 5;

    void InfluenceGrass(engine::Material& material, float Xvelocity);
};

} // namespace game
