#pragma once
// A fluid in its object's trigger colliders: dynamic bodies overlapping them get an upward force of
// density × submerged area × |g| at the submerged centroid (pieces clipped at the surface), and drag
// and flow scaled by the submerged fraction.
#include "engine/core/component.hpp"

namespace engine {

class Buoyancy : public Component {
public:
    float density() const { return density_; }
    void setDensity(float d) { density_ = d; }
    // The surface height relative to the object's position.
    float surfaceLevel() const { return surfaceLevel_; }
    void setSurfaceLevel(float y) { surfaceLevel_ = y; }
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float d) { linearDrag_ = d; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d) { angularDrag_ = d; }
    float flowAngle() const { return flowAngle_; }
    void setFlowAngle(float deg) { flowAngle_ = deg; }
    float flowMagnitude() const { return flowMagnitude_; }
    void setFlowMagnitude(float m) { flowMagnitude_ = m; }
    float surfaceY() const;

    void onEnable() override;
    void onDisable() override;
    static void describe(TypeBuilder<Buoyancy>& t);

private:
    float density_ = 2;
    float surfaceLevel_ = 0;
    float linearDrag_ = 1;
    float angularDrag_ = 1;
    float flowAngle_ = 0;
    float flowMagnitude_ = 0;
};

} // namespace engine
