#pragma once
// Keeps a follow camera's view inside a shape's bounding box; a view larger than the box is centred on it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/rect.hpp"

namespace engine {

class CameraFence : public Component {
public:
    static void describe(TypeBuilder<CameraFence>& t);

    // World-space outline; only its bounding box matters.
    std::vector<Vec2> points;

    void setShape(Vec2 min, Vec2 max);
    void setShape(std::vector<Vec2> outline);
    void clearShape() { points.clear(); }
    bool hasShape() const { return !points.empty(); }
    Rect bounds() const { return Rect::bounding(points); }

    // The view centre moved so that a view of that size lies inside the box.
    Vec2 confine(Vec2 centre, Vec2 viewSize) const;
};

} // namespace engine
