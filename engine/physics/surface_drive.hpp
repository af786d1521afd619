#pragma once
// A conveyor surface: each step, a dynamic body in solid contact with its object's colliders gets a
// tangential impulse moving its velocity along the surface (the object's right) toward `speed` by
// `driveFraction` (1 = in one step).
#include "engine/core/component.hpp"

namespace engine {

class SurfaceDrive : public Component {
public:
    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    float driveFraction() const { return driveFraction_; }
    void setDriveFraction(float f);

    void onEnable() override;
    void onDisable() override;
    static void describe(TypeBuilder<SurfaceDrive>& t);

private:
    float speed_ = 0;
    float driveFraction_ = 1;
};

} // namespace engine
