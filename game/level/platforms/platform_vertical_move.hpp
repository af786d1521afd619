#pragma once
// A platform that runs up and down its own up axis between two heights about its start.
#include "engine/core/component.hpp"

namespace game {

class PlatformVerticalMove : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatformVerticalMove>& t);

    float movSpeed = 0;
    float movRangeMax = 0;
    float movRangeMin = 0;
    bool moving = true;
    // Local heights of the turning points, taken at start.
    float min = 0;
    float max = 0;

    void begin() override;
    void frame() override;
};

} // namespace game
