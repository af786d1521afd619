/*
 * Combines the group settings met on the way from an object up to its root: alphas multiply, while
 * either flag holds only if no enabled group turns it off.
 */
#include "engine/ui/canvas_alpha.hpp"

#include "engine/core/object.hpp"

namespace engine {

void CanvasAlpha::describe(TypeBuilder<CanvasAlpha>& t) {
    t.field("alpha", &CanvasAlpha::alpha)
        .field("interactive", &CanvasAlpha::interactive)
        .field("blocksPointer", &CanvasAlpha::blocksPointer);
}

namespace {
template <class F> void forEachGroup(const Object& object, F&& f) {
    // Starting at the object itself lets a group affect widgets on its own object as well.
    for (const Object* o = &object; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* g = dynamic_cast<const CanvasAlpha*>(c.get()); g && g->enabled()) f(*g);
}
} // namespace

float CanvasAlpha::alphaAt(const Object& object) {
    // Without an enabled group this stays 1; two nested groups at 0.5 give 0.25.
    float a = 1;
    forEachGroup(object, [&](const CanvasAlpha& g) { a *= g.alpha; });
    return a;
}

bool CanvasAlpha::interactiveAt(const Object& object) {
    bool on = true;
    forEachGroup(object, [&](const CanvasAlpha& g) { on = on && g.interactive; });
    return on;
}

bool CanvasAlpha::blocksPointerAt(const Object& object) {
    bool on = true;
    forEachGroup(object, [&](const CanvasAlpha& g) { on = on && g.blocksPointer; });
    return on;
}

} // namespace engine
