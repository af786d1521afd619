#pragma once
// Where a follow camera keeps its target on screen (0..1 across, 0..1 down from the top) and how far
// ahead of the target's motion it looks.
#include "engine/core/component.hpp"

namespace engine {

class Framing : public Component {
public:
    static void describe(TypeBuilder<Framing>& t);

    float screenPosX = 0.5f;
    float screenPosY = 0.5f;
    float lookAheadSeconds = 0;
};

} // namespace engine
