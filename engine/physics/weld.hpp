#pragma once
// Holds two bodies at their relative pose (or a body to the world).
#include "engine/physics/joint.hpp"

namespace engine {

class Weld : public Joint {
public:
    // 0 = rigid; otherwise a spring of this frequency (Hz) and damping ratio.
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float r);

    static void describe(TypeBuilder<Weld>& t);

private:
    friend class detail::PhysicsWorld;
    float frequency_ = 0;
    float dampingRatio_ = 0;
};

} // namespace engine
