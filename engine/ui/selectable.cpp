/*
 * Decides when a widget can be used and where a move from it leads. The selection itself is held
 * by the interface module, which select() and isSelected() go through. For a move, step() makes
 * one hop according to a widget's navigation mode, and neighbour() repeats it past widgets that
 * are not usable.
 */
#include "engine/ui/selectable.hpp"

#include <limits>

#include "engine/app/application.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_alpha.hpp"
#include "engine/ui/rect_placement.hpp"
#include "engine/ui/ui.hpp"

namespace engine {

std::vector<std::string> enumNames(NavigationMode) {
    return {"None", "Automatic", "Explicit"};
}

namespace {
Vec2 centreOf(const Selectable& s) {
    // Without a placement, the object's position stands in for the centre.
    if (auto* rp = s.get<RectPlacement>()) return rp->screenRect().centre();
    Vec3 p = s.object().position();
    return {p.x, p.y};
}

Vec2 unit(MoveDirection dir) {
    switch (dir) {
    case MoveDirection::Left:
        return {-1, 0};
    case MoveDirection::Right:
        return {1, 0};
    case MoveDirection::Up:
        return {0, 1};
    case MoveDirection::Down:
        return {0, -1};
    }
    return {};
}
} // namespace

void Selectable::setNavigation(const Navigation& n) {
    navigationMode = n.mode;
    wrap = n.wrap;
    navUp = n.up;
    navDown = n.down;
    navLeft = n.left;
    navRight = n.right;
}

// A hidden canvas or a non-interactive group above makes the widget unusable while its own
// interactive flag stays as it was.
bool Selectable::usable() const {
    return live() && interactive && Canvas::widgetShown(object()) && CanvasAlpha::interactiveAt(object());
}

void Selectable::select() {
    app().module<Ui>().select(&object());
}

bool Selectable::isSelected() const {
    return app().module<Ui>().selected() == &object();
}

Selectable* Selectable::step(MoveDirection dir) const {
    switch (navigationMode) {
    case NavigationMode::None:
        return nullptr;
    case NavigationMode::Explicit:
        // The link is returned even when its widget is not usable, or null when unset; neighbour()
        // does the skipping.
        switch (dir) {
        case MoveDirection::Left:
            return navLeft.get();
        case MoveDirection::Right:
            return navRight.get();
        case MoveDirection::Up:
            return navUp.get();
        case MoveDirection::Down:
            return navDown.get();
        }
        return nullptr;
    case NavigationMode::Automatic:
        break;
    }
    // Nearest usable widget by rectangle centre on that side; with wrap, the farthest on the other side
    // when this side has none. Ties keep creation order.
    const Vec2 d = unit(dir);
    const Vec2 from = centreOf(*this);
    Selectable* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    Selectable* farthest = nullptr;
    float farBest = std::numeric_limits<float>::infinity();
    for (Selectable* s : world().findAll<Selectable>()) {
        // Widgets with navigation off are left out as targets here, though an explicit link can
        // still lead to them.
        if (s == this || !s->usable() || s->navigationMode == NavigationMode::None) continue;
        Vec2 delta = centreOf(*s) - from;
        // The sign alone tells the side; distance then counts in both axes. Moving right from (0,
        // 0), a widget at (100, 0) beats one at (90, 60), 10000 against 11700.
        float along = Vec2::dot(delta, d);
        if (along > 0) {
            float dist = delta.sqrLength();
            if (dist < best) {
                best = dist;
                nearest = s;
            }
        } else if (wrap && along < 0 && along < farBest) {
            // These values are negative, so the smallest is the farthest back: -300 replaces -100.
            farBest = along;
            farthest = s;
        }
    }
    return nearest ? nearest : farthest;
}

Selectable* Selectable::neighbour(MoveDirection dir) const {
    Selectable* t = step(dir);
    // A chain of unusable neighbours is followed in the same direction; a loop back ends it.
    for (int guard = 0; t && !t->usable() && guard < 1024; ++guard) {
        if (t == this) return nullptr;
        // The hop follows the skipped widget's own mode and links, not those of the widget the
        // move began on.
        t = t->step(dir);
    }
    // The usable check is repeated because the hop limit may end the loop on an unusable widget,
    // as when skipped widgets link in a ring that misses this one.
    if (!t || t == this || !t->usable()) return nullptr;
    return t;
}

void Selectable::pointerDown(const PointerEvent&) {
    // Selection happens on the press, without waiting for a release or click.
    if (usable()) select();
}

} // namespace engine
