/*
 * Tells whether a canvas and the widgets under it are shown, and gives the rectangle they are laid
 * out in. A widget's query climbs to its nearest canvas, which then checks itself and the canvases
 * above it.
 */
#include "engine/ui/canvas.hpp"

#include "engine/app/application.hpp"
#include "engine/ui/rect_placement.hpp"
#include "engine/ui/ui.hpp"

namespace engine {

std::vector<std::string> enumNames(CanvasSpace) {
    return {"Screen", "World"};
}

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("space", &Canvas::space).field("scaleFactor", &Canvas::scaleFactor).field("sortOrder", &Canvas::sortOrder);
}

void Canvas::wake() {
    app().module<Ui>().addCanvas(*this);
}

bool Canvas::shown() const {
    if (!live()) return false;
    // The walk starts at the parent because live() has already dealt with this canvas; one
    // disabled canvas above is enough to hide it.
    for (const Object* o = object().parent(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && !canvas->enabled()) return false;
    return true;
}

Rect Canvas::rootRect() const {
    if (space == CanvasSpace::Screen) {
        const AppSettings& s = app().settings();
        float k = pixelsPerUnit();
        return {{0, 0}, {static_cast<float>(s.screenWidth) / k, static_cast<float>(s.screenHeight) / k}};
    }
    if (auto* rp = get<RectPlacement>()) {
        Vec2 size = rp->size;
        // The pivot is the origin: size 200 by 100 with pivot (0.5, 0) spans (-100, 0) to (100,
        // 100).
        return {-Vec2{size.x * rp->pivot.x, size.y * rp->pivot.y},
                Vec2{size.x * (1 - rp->pivot.x), size.y * (1 - rp->pivot.y)}};
    }
    return {};
}

Canvas* Canvas::of(const Object& object) {
    return object.findInParents<Canvas>();
}

bool Canvas::widgetShown(const Object& object) {
    if (!object.activeInTree()) return false;
    Canvas* c = of(object);
    return c && c->shown();
}

} // namespace engine
