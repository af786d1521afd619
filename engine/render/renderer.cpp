/*
 * Puts a renderer on the RenderModule's list the first time it is enabled and turns local
 * rectangles into world bounds.
 */
#include "engine/render/renderer.hpp"

#include <array>

#include "engine/app/application.hpp"
#include "engine/core/project.hpp"
#include "engine/render/render_module.hpp"

namespace engine {

// registered_, seen_ and visibleFrames_ keep their defaults, so a copy joins the module on its own
// first enable.
Renderer::Renderer(const Renderer& other)
    : Component(other), sortingLayer(other.sortingLayer), sortingOrder(other.sortingOrder) {}

void Renderer::describe(TypeBuilder<Renderer>& t) {
    t.field("sortingLayer", &Renderer::sortingLayer);
    t.field("sortingOrder", &Renderer::sortingOrder);
}

int Renderer::sortingLayerIndex() const {
    return Project::current().sortingLayerIndex(sortingLayer);
}

void Renderer::onEnable() {
    // The flag survives a disable, so enabling again does not add the renderer twice.
    if (registered_) return;
    registered_ = true;
    app().module<RenderModule>().add(*this);
}

Rect Renderer::transformedBounds(Vec2 localMin, Vec2 localMax) const {
    const Object& o = object();
    // A rotated square needs all four corners: 1 x 1 turned by 45 degrees spans about 1.41 each
    // way.
    std::array<Vec2, 4> corners{
        o.transformPoint(Vec3{localMin.x, localMin.y, 0}).xy(), o.transformPoint(Vec3{localMax.x, localMin.y, 0}).xy(),
        o.transformPoint(Vec3{localMin.x, localMax.y, 0}).xy(), o.transformPoint(Vec3{localMax.x, localMax.y, 0}).xy()};
    return Rect::bounding(corners);
}

} // namespace engine
