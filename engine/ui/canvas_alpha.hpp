#pragma once
// A group setting over a widget subtree: its alpha (kept exactly as set, so 0 tests equal to 0), whether
// its widgets may be used, and whether they take the pointer.
#include "engine/core/component.hpp"

namespace engine {

class CanvasAlpha : public Component {
public:
    float alpha = 1;
    bool interactive = true;
    bool blocksPointer = true;

    static void describe(TypeBuilder<CanvasAlpha>& t);

    // The product of the alphas of every enabled group at or above the object.
    static float alphaAt(const Object& object);
    // False when an enabled group at or above the object is not interactive.
    static bool interactiveAt(const Object& object);
    static bool blocksPointerAt(const Object& object);
};

} // namespace engine
