#include "game/text/effects/curve_records.hpp"

#include <cmath>

namespace game {

namespace {
uint8_t toByteRounded(float channel) {
    const float c = std::isnan(channel) ? 0.f : (channel < 0 ? 0.f : (channel > 1 ? 1.f : channel));
    return static_cast<uint8_t>(std::nearbyint(c * 255.f));
}
} // namespace

engine::Rgba8 vertexColour(engine::Color c, engine::Rgba8 current, bool onlyAlpha) {
    if (onlyAlpha) {
        // Truncated; an alpha outside 0..1 is held to the byte's range rather than wrapped.
        float a = std::isnan(c.a) ? 0.f : c.a * 255.f;
        a = a < 0 ? 0.f : (a > 255.f ? 255.f : a);
        current.a = static_cast<uint8_t>(a);
        return current;
    }
    return {toByteRounded(c.r), toByteRounded(c.g), toByteRounded(c.b), toByteRounded(c.a)};
}

void rotateQuad(engine::Vec3* quad, engine::Vec3 axis, float degrees, engine::Vec3 pivot) {
    if (degrees == 0) return;
    const engine::Quat q = engine::Quat::axisAngle(axis, degrees);
    for (int i = 0; i < 4; ++i) {
        engine::Vec3 p = quad[i];
        // The pivot is a line along the axis: only the other two coordinates are measured from it.
        if (axis.x != 0) pivot.x = p.x;
        if (axis.y != 0) pivot.y = p.y;
        if (axis.z != 0) pivot.z = p.z;
        quad[i] = pivot + q * (p - pivot);
    }
}

} // namespace game
