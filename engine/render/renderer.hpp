#pragma once
// The base of everything that draws: world bounds for visibility, a sorting place, and what the last
// visibility evaluation saw of it.
#include <string>

#include "engine/core/component.hpp"
#include "engine/render/rect.hpp"

namespace engine {

class Clock;

class Renderer : public Component {
public:
    Renderer() = default;
    // A copy draws the same and has not been seen yet.
    Renderer(const Renderer& other);

    static void describe(TypeBuilder<Renderer>& t);

    // World-space bounds.
    virtual Rect bounds() const = 0;

    // Whether an enabled camera saw it at the last evaluation.
    bool seenLastFrame() const { return seen_; }
    // Evaluations in which it was seen.
    int visibleFrames() const { return visibleFrames_; }

    // The index of the sorting layer in the project table; -1 when the name is unknown.
    int sortingLayerIndex() const;

    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void onEnable() override;

protected:
    friend class RenderModule;
    // Phase 7, for live renderers that move on their own (particles, trails).
    virtual void advance(const Clock& clock) {}
    // The four local corners, transformed, bounded: the world bounds of a local rectangle.
    Rect transformedBounds(Vec2 localMin, Vec2 localMax) const;

private:
    bool registered_ = false;
    bool seen_ = false;
    int visibleFrames_ = 0;
};

} // namespace engine
