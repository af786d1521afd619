#pragma once
// A shape drawn along a spline: colour, sorting and the spline's points (local to the object).
#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

class ShapeView : public Renderer {
public:
    static void describe(TypeBuilder<ShapeView>& t);

    Color color = Color::white();
    std::vector<Vec2> points;

    int pointCount() const { return static_cast<int>(points.size()); }
    // Out of range: the origin, and setting does nothing.
    Vec2 point(int index) const;
    void setPoint(int index, Vec2 position);

    Rect bounds() const override;
};

} // namespace engine
