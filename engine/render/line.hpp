#pragma once
// A line through a list of points, in world space or local to the object.
#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

class Line : public Renderer {
public:
    static void describe(TypeBuilder<Line>& t);

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    std::vector<Vec3> points;

    int positionCount() const { return static_cast<int>(points.size()); }
    // Grows with points at the origin or cuts the tail.
    void setPositionCount(int count);
    // Out of range: the origin, and setting does nothing.
    Vec3 position(int index) const;
    void setPosition(int index, Vec3 p);
    void setPositions(std::vector<Vec3> p) { points = std::move(p); }

    Rect bounds() const override;
};

} // namespace engine
