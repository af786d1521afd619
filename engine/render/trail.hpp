#pragma once
// A trail left behind a moving object: while emitting it drops a point each time the object has moved
// far enough, and points older than the trail's time fade out.
#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

class Trail : public Renderer {
public:
    Trail() = default;
    // A copy starts without points.
    Trail(const Trail& other);

    static void describe(TypeBuilder<Trail>& t);

    bool emitting = true;
    // Seconds a point lasts.
    float time = 5;
    float minVertexDistance = 0.1f;

    int pointCount() const { return static_cast<int>(points_.size()); }
    Vec3 point(int index) const;
    const std::vector<Vec3>& points() const { return points_; }
    void clear();

    Rect bounds() const override;

protected:
    void advance(const Clock& clock) override;

private:
    std::vector<Vec3> points_;
    std::vector<double> born_;
};

} // namespace engine
