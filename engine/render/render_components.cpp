/*
 * Enters the render component classes in the component registry, each under a string equal to its
 * class name. RenderModule's constructor calls this, so the classes are registered once that
 * module exists. Renderer, the base that several of them share, has no entry; a new component
 * class needs its own line here.
 */
#include "engine/render/render_components.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/render/force_field.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line.hpp"
#include "engine/render/mask_view.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/post_effects.hpp"
#include "engine/render/shape_view.hpp"
#include "engine/render/sprite_view.hpp"
#include "engine/render/trail.hpp"
#include "engine/render/water_surface.hpp"

namespace engine {

void registerRenderComponents() {
    registerComponent<SpriteView>("SpriteView");
    registerComponent<ShapeView>("ShapeView");
    registerComponent<MeshView>("MeshView");
    registerComponent<MaskView>("MaskView");
    registerComponent<Light>("Light");
    registerComponent<Particles>("Particles");
    registerComponent<ForceField>("ForceField");
    registerComponent<Trail>("Trail");
    registerComponent<Line>("Line");
    registerComponent<PostEffects>("PostEffects");
    registerComponent<WaterSurface>("WaterSurface");
}

} // namespace engine
