/*
 * Applies the graphics quality level to one water body. begin calls ChangeAccording, which sets
 * the texture sizes on the surface effect and passes the material for that level to
 * ChangeWaterMaterial. deepWater chooses between the two sets of materials and does not affect the
 * sizes.
 */
#include "game/level/water_night/water_depending_on_quality.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/data/asset_field.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/water_surface.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {
// Refraction texture edges in pixels: the low levels, and the medium and high ones.
constexpr int kLowRefraction = 256;
constexpr int kHighRefraction = 512;
} // namespace

void WaterDependingOnQuality::describe(engine::TypeBuilder<WaterDependingOnQuality>& t) {
    using W = WaterDependingOnQuality;
    t.field("lowWaterMaterial", &W::lowWaterMaterial)
        .field("mediumWaterMaterial", &W::mediumWaterMaterial)
        .field("highWaterMaterial", &W::highWaterMaterial)
        .field("lowDeepWaterMaterial", &W::lowDeepWaterMaterial)
        .field("mediumDeepWaterMaterial", &W::mediumDeepWaterMaterial)
        .field("highDeepWaterMaterial", &W::highDeepWaterMaterial)
        .field("deepWater", &W::deepWater)
        .field("waterObject", &W::waterObject);
    t.method("ChangeAccording", &W::ChangeAccording);
}

void WaterDependingOnQuality::begin() {
    ChangeAccording();
}

// Reads the level at the time of the call, so a later change of quality shows only after another
// call.
void WaterDependingOnQuality::ChangeAccording() {
    // A surface assigned in the scene wins; otherwise the one on this object is taken and kept.
    if (!waterObject) waterObject = get<engine::WaterSurface>();
    // Until the surface has initialised its modules nothing is changed, not even the material.
    if (!waterObject || !waterObject->modulesInitialised) return;
    engine::WaterSurface& surface = *waterObject;
    switch (app().module<engine::Quality>().level()) {
    // Levels 0 and 1 share one look: level 1 with deepWater set gives a 256 pixel refraction and
    // lowDeepWaterMaterial.
    case 0:
    case 1:
        surface.refractionFixedSize = true;
        surface.refractionSize = kLowRefraction;
        ChangeWaterMaterial(deepWater ? lowDeepWaterMaterial : lowWaterMaterial);
        break;
    case 2:
        surface.refractionFixedSize = true;
        surface.refractionSize = kHighRefraction;
        ChangeWaterMaterial(deepWater ? mediumDeepWaterMaterial : mediumWaterMaterial);
        break;
    case 3:
        surface.refractionFixedSize = true;
        surface.refractionSize = kHighRefraction;
        surface.reflectionFixedSize = true;
        ChangeWaterMaterial(deepWater ? highDeepWaterMaterial : highWaterMaterial);
        break;
    // Any other level leaves the surface and the mesh as they are.
    default:
        break;
    }
}

// Puts the one material into every slot of the mesh, so all its parts share it. The surface sizes
// are already set by then and stay so even if the mesh is missing.
void WaterDependingOnQuality::ChangeWaterMaterial(const std::shared_ptr<engine::Material>& material) {
    auto* mesh = get<engine::MeshView>();
    if (!mesh) {
        engine::log::error("MeshRenderer component not found!");
        return;
    }
    for (auto& slot : mesh->materials)
        slot = material;
}

} // namespace game
