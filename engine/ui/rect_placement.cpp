/*
 * Works out a widget's rectangle from its parent's, climbing until a canvas or a parent without a
 * placement ends the chain. Layout is done in canvas units, and canvasToScreen() then converts
 * points to pixels or world units. No result is stored, so every query follows the current fields.
 */
#include "engine/ui/rect_placement.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

void RectPlacement::describe(TypeBuilder<RectPlacement>& t) {
    t.field("anchorMin", &RectPlacement::anchorMin)
        .field("anchorMax", &RectPlacement::anchorMax)
        .field("offset", &RectPlacement::offset)
        .field("size", &RectPlacement::size)
        .field("pivot", &RectPlacement::pivot);
}

Rect RectPlacement::parentRect() const {
    const Object* parent = object().parent();
    // Without a parent rectangle the anchors all fall on the origin, leaving only the offset to
    // place the pivot.
    if (!parent) return {};
    if (auto* canvas = parent->get<Canvas>()) return canvas->rootRect();
    if (auto* rp = parent->get<RectPlacement>()) return rp->rect();
    return {};
}

Vec2 RectPlacement::scaleInCanvas() const {
    Vec2 s{1, 1};
    for (const Object* o = &object(); o; o = o->parent()) {
        // The canvas's own scale is left out: on a world-space canvas its transform applies it
        // later, and counting it here would scale twice.
        if (o->get<Canvas>()) break;
        Vec3 l = o->localScale();
        s = {s.x * l.x, s.y * l.y};
    }
    return s;
}

Vec2 RectPlacement::pivotPoint() const {
    Rect p = parentRect();
    Vec2 span = p.size();
    Vec2 aMin = p.min + Vec2{span.x * anchorMin.x, span.y * anchorMin.y};
    Vec2 aMax = p.min + Vec2{span.x * anchorMax.x, span.y * anchorMax.y};
    Vec2 d = aMax - aMin;
    // The pivot also picks the point between the anchors: with anchors at 0 and 1 across a parent
    // from 0 to 800, pivot 0.25 gives 200 before the offset.
    return aMin + Vec2{d.x * pivot.x, d.y * pivot.y} + offset;
}

Rect RectPlacement::rect() const {
    // A canvas's own rectangle is the canvas.
    if (auto* canvas = object().get<Canvas>()) return canvas->rootRect();
    Rect p = parentRect();
    Vec2 span = p.size();
    Vec2 aMin = p.min + Vec2{span.x * anchorMin.x, span.y * anchorMin.y};
    Vec2 aMax = p.min + Vec2{span.x * anchorMax.x, span.y * anchorMax.y};
    // Size is added to the anchors' span, so a stretched widget may have a negative one: a span of
    // 800 and a size of -20 give 780.
    Vec2 full = (aMax - aMin) + size;
    Vec2 s = scaleInCanvas();
    full = {full.x * s.x, full.y * s.y};
    Vec2 at = pivotPoint();
    // Measuring from the pivot keeps it in place under scaling: pivot 0.5 at 400 with width 100
    // scaled by 2 spans 300 to 500.
    Vec2 min = at - Vec2{full.x * pivot.x, full.y * pivot.y};
    return {min, min + full};
}

Vec2 RectPlacement::canvasToScreen(Vec2 p, const Canvas* canvas) const {
    if (!canvas) return p;
    if (canvas->space == CanvasSpace::Screen) return p * canvas->pixelsPerUnit();
    Vec3 w = canvas->object().transformPoint({p.x, p.y, 0});
    return {w.x, w.y};
}

Rect RectPlacement::screenRect() const {
    const Canvas* canvas = Canvas::of(object());
    Rect r = rect();
    Vec2 a = canvasToScreen(r.min, canvas), b = canvasToScreen(r.max, canvas);
    // A turned or mirrored world-space canvas can swap the corners' order, so the bounds are
    // rebuilt from both points.
    Rect out{a, a};
    out.include(b);
    return out;
}

Vec2 RectPlacement::screenPosition() const {
    return canvasToScreen(pivotPoint(), Canvas::of(object()));
}

void RectPlacement::setScreenPosition(Vec2 position) {
    const Canvas* canvas = Canvas::of(object());
    Vec2 target = position;
    if (canvas && canvas->space == CanvasSpace::Screen) {
        target = position / canvas->pixelsPerUnit();
    } else if (canvas) {
        Vec3 local = canvas->object().inverseTransformPoint({position.x, position.y, 0});
        target = {local.x, local.y};
    }
    // The offset enters pivotPoint() unscaled, so adding the difference lands exactly: from 300 to
    // a target of 350 it grows by 50.
    offset += target - pivotPoint();
}

Vec3 RectPlacement::worldPosition() const {
    const Canvas* canvas = Canvas::of(object());
    Vec2 p = pivotPoint();
    // Transformed here rather than through canvasToScreen(), which would drop the depth.
    if (canvas && canvas->space == CanvasSpace::World) return canvas->object().transformPoint({p.x, p.y, 0});
    Vec2 s = canvasToScreen(p, canvas);
    return {s.x, s.y, 0};
}

} // namespace engine
