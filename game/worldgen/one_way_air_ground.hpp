#pragma once
// The random end of a one-way platform drawn as a shape: its second point moves along x at start.
#include "engine/core/component.hpp"

namespace game {

class OneWayAirGround : public engine::Component {
public:
    static constexpr float kShortest = -5;
    static constexpr float kLongest = 10;

    void begin() override;
};

} // namespace game
