/*
 * Fades an impulse's force linearly from full strength to zero over its duration.
 */
#include "engine/camera/shake_impulse.hpp"

namespace engine {

Vec3 ShakeImpulse::offsetAt(double now) const {
    double age = now - time;
    // Rejecting a duration of zero or less first keeps the division below valid.
    if (duration <= 0 || age < 0 || age >= duration) return {};
    return force * (strength * static_cast<float>(1.0 - age / duration));
}

} // namespace engine
