#pragma once
// The curve records of the text effects and of the typewriter's appear animation, and the one routine
// that applies a set of them to the quad of one character. The caller says how a curve turns into a
// value (an effect loops it along its clock, the appear animation clamps it to 0..1).
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/data/curve.hpp"
#include "engine/data/gradient.hpp"
#include "engine/ui/text_layout.hpp"

namespace game {

struct FloatCurve {
    engine::Curve curve{std::vector<engine::CurveKey>{{0, 0, 0, 0}, {1, 0, 0, 0}}};
    float multiplierY = 1;
    float multiplierSpeed = 1;
    float multiplierDelay = 1;
};

struct AnchoredCurve : FloatCurve {
    float anchor = 0.5f;
};

struct AnchoredVectorCurve : FloatCurve {
    engine::Vec2 anchor{0.5f, 0.5f};
};

struct ColorCurve {
    engine::Gradient colorCurve;
    float multiplierSpeed = 1;
    float multiplierDelay = 1;
    bool useOnlyAlpha = false;
};

struct MovementCurves {
    bool moveXEnabled = false;
    FloatCurve moveX;
    bool moveYEnabled = false;
    FloatCurve moveY;
    bool moveZEnabled = false;
    FloatCurve moveZ;
};

struct RotationCurves {
    bool rotateXEnabled = false;
    AnchoredCurve rotateX;
    bool rotateYEnabled = false;
    AnchoredCurve rotateY;
    bool rotateZEnabled = false;
    AnchoredVectorCurve rotateZ;
};

struct ScaleCurves {
    bool scaleXEnabled = false;
    AnchoredCurve scaleX;
    bool scaleYEnabled = false;
    AnchoredCurve scaleY;
    bool scaleZEnabled = false;
    AnchoredCurve scaleZ;
};

struct ColorCurves {
    bool colorEnabled = false;
    ColorCurve color;
};

// The four groups an effect or an appear animation is made of.
struct CurveGroups {
    MovementCurves movement;
    RotationCurves rotation;
    ScaleCurves scale;
    ColorCurves color;
};

// A colour written to a vertex: with `onlyAlpha` the vertex keeps its red, green and blue and takes the
// alpha (truncated), else it takes the whole colour (each channel clamped, rounded half to even).
engine::Rgba8 vertexColour(engine::Color c, engine::Rgba8 current, bool onlyAlpha);

// Moves, rotates, scales and colours the four vertices of one character, in that order, with the box taken
// from its bottom-left and top-right vertices as they stand on entry. `valueOf(const FloatCurve&)` gives
// a curve's value, `colourOf(const ColorCurve&)` the gradient's colour.
template <class ValueOf, class ColourOf>
void applyCurves(const CurveGroups& g, engine::Vec3* quad, engine::Rgba8* colours, ValueOf&& valueOf,
                 ColourOf&& colourOf);

// One rotation about a main axis around a pivot (the engine's rotation convention).
void rotateQuad(engine::Vec3* quad, engine::Vec3 axis, float degrees, engine::Vec3 pivot);

template <class ValueOf, class ColourOf>
void applyCurves(const CurveGroups& g, engine::Vec3* quad, engine::Rgba8* colours, ValueOf&& valueOf,
                 ColourOf&& colourOf) {
    const engine::Vec3 bl = quad[0];
    const engine::Vec3 tr = quad[2];
    const engine::Vec3 box = tr - bl;
    auto clamp01 = [](float a) { return a < 0 ? 0.f : (a > 1 ? 1.f : a); };
    const MovementCurves& m = g.movement;
    if (m.moveXEnabled) {
        const float dx = valueOf(m.moveX) * m.moveX.multiplierY * box.x;
        for (int i = 0; i < 4; ++i)
            quad[i].x += dx;
    }
    if (m.moveYEnabled) {
        const float dy = valueOf(m.moveY) * m.moveY.multiplierY * box.y;
        for (int i = 0; i < 4; ++i)
            quad[i].y += dy;
    }
    if (m.moveZEnabled) {
        const float dz = valueOf(m.moveZ) * m.moveZ.multiplierY;
        for (int i = 0; i < 4; ++i)
            quad[i].z += dz;
    }
    const RotationCurves& r = g.rotation;
    if (r.rotateXEnabled)
        rotateQuad(quad, {1, 0, 0}, valueOf(r.rotateX) * r.rotateX.multiplierY,
                   {0, bl.y + clamp01(r.rotateX.anchor) * box.y, 0});
    if (r.rotateYEnabled)
        rotateQuad(quad, {0, 1, 0}, valueOf(r.rotateY) * r.rotateY.multiplierY,
                   {bl.x + clamp01(r.rotateY.anchor) * box.x, 0, 0});
    if (r.rotateZEnabled)
        rotateQuad(quad, {0, 0, 1}, valueOf(r.rotateZ) * r.rotateZ.multiplierY,
                   {bl.x + clamp01(r.rotateZ.anchor.x) * box.x, bl.y + clamp01(r.rotateZ.anchor.y) * box.y, 0});
    const ScaleCurves& s = g.scale;
    if (s.scaleXEnabled) {
        const float f = valueOf(s.scaleX) * s.scaleX.multiplierY;
        const float p = bl.x + clamp01(s.scaleX.anchor) * box.x;
        for (int i = 0; i < 4; ++i)
            quad[i].x = p + f * (quad[i].x - p);
    }
    if (s.scaleYEnabled) {
        const float f = valueOf(s.scaleY) * s.scaleY.multiplierY;
        const float p = bl.y + clamp01(s.scaleY.anchor) * box.y;
        for (int i = 0; i < 4; ++i)
            quad[i].y = p + f * (quad[i].y - p);
    }
    if (s.scaleZEnabled) {
        const float f = valueOf(s.scaleZ) * s.scaleZ.multiplierY;
        const float p = bl.z + clamp01(s.scaleZ.anchor) * box.z;
        for (int i = 0; i < 4; ++i)
            quad[i].z = p + f * (quad[i].z - p);
    }
    if (g.color.colorEnabled) {
        const engine::Color c = colourOf(g.color.color);
        for (int i = 0; i < 4; ++i)
            colours[i] = vertexColour(c, colours[i], g.color.color.useOnlyAlpha);
    }
}

} // namespace game
