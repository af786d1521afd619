#pragma once
// Where a widget sits inside its parent's rectangle: anchors (fractions of the parent, lower left and upper
// right), the offset of its pivot from the anchors, the size beyond the anchors' span, and the pivot. On a
// screen-space canvas at scale 1 its positions are screen pixels, origin bottom left; on a world-space
// canvas, world units.
#include "engine/core/component.hpp"
#include "engine/render/rect.hpp"

namespace engine {

class Canvas;

class RectPlacement : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 offset{};       // pivot relative to the anchors' reference point
    Vec2 size{100, 100}; // beyond the span between the anchors
    Vec2 pivot{0.5f, 0.5f};

    static void describe(TypeBuilder<RectPlacement>& t);

    // In canvas units, scaled about the pivot by the object's scale and its ancestors' below the canvas.
    Rect rect() const;
    // The pivot in canvas units.
    Vec2 pivotPoint() const;
    // The rectangle of the parent (or of the canvas) that the anchors refer to.
    Rect parentRect() const;
    // The product of the x and y scales from the object up to (not including) its canvas.
    Vec2 scaleInCanvas() const;

    // Screen-space canvases: pixels. World-space ones: world units (x, y).
    Rect screenRect() const;
    Vec2 screenPosition() const;
    // Moves the pivot onto the point by changing the offset.
    void setScreenPosition(Vec2 position);
    Vec3 worldPosition() const;

private:
    Vec2 canvasToScreen(Vec2 p, const Canvas* canvas) const;
};

} // namespace engine
