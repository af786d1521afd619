#pragma once
// The root of a group of widgets: screen space (pixels through a scale factor) or world space, drawn in
// sort order. Disabling the component hides its widgets and stops them being hit, while their objects stay
// active and their components keep running.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/rect.hpp"

namespace engine {

enum class CanvasSpace { Screen, World };
std::vector<std::string> enumNames(CanvasSpace);

class Canvas : public Component {
public:
    CanvasSpace space = CanvasSpace::Screen;
    float scaleFactor = 1;
    int sortOrder = 0;

    static void describe(TypeBuilder<Canvas>& t);
    void wake() override;

    // Live, and every canvas above it enabled too.
    bool shown() const;
    // The canvas's own rectangle in canvas units: the screen divided by the scale factor for screen space,
    // the object's rectangle placement (or a zero rectangle) for world space.
    Rect rootRect() const;
    // Canvas units to screen pixels (screen space).
    float pixelsPerUnit() const { return scaleFactor > 0 ? scaleFactor : 1; }

    // The nearest canvas at or above the object, or none.
    static Canvas* of(const Object& object);
    // The object is under a canvas and that canvas is shown.
    static bool widgetShown(const Object& object);
};

} // namespace engine
