/*
 * Registers the four tuning values of a grass patch by name and writes a bend into the material
 * the caller passes, unscaled and unclamped, so the caller must apply the strength first.
 */
#include "game/level/scenery/grass_velocity_controller.hpp"

#include "engine/render/material.hpp"

namespace game {

void GrassVelocityController::describe(engine::TypeBuilder<GrassVelocityController>& t) {
    t.field("ExternalInfluenceStrength", &GrassVelocityController::ExternalInfluenceStrength)
        .field("EaseInTime", &GrassVelocityController::EaseInTime)
        .field("EaseOutTime", &GrassVelocityController::EaseOutTime)
        .field("VelocityTheshold", &GrassVelocityController::VelocityTheshold);
}

void GrassVelocityController::InfluenceGrass(engine::Material& material, float Xvelocity) {
    material.setFloat(kInfluence, Xvelocity);
}

} // namespace game
