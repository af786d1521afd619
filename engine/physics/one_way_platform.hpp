#pragma once
// Makes the colliders of its object solid only for things arriving from the one-way side: when a pair
// starts touching, the normal from the platform to the other must lie within ±arc/2 of the one-way
// direction (the object's up turned by angleOffset), else the pair passes through until it separates.
#include "engine/core/component.hpp"

namespace engine {

class OneWayPlatform : public Component {
public:
    float angleOffset() const { return angleOffset_; }
    void setAngleOffset(float deg) { angleOffset_ = deg; }
    float arc() const { return arc_; }
    void setArc(float deg) { arc_ = deg; }
    // The one-way direction in world space.
    Vec2 direction() const;

    void onEnable() override;
    void onDisable() override;
    static void describe(TypeBuilder<OneWayPlatform>& t);

private:
    float angleOffset_ = 0;
    float arc_ = 180;
};

} // namespace engine
