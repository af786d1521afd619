#pragma once
// A spinning blade on a carriage that runs to and fro along the carriage's local y axis while moving.
#include "engine/core/component.hpp"

namespace game {

class Saw_L : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Saw_L>& t);

    float rotateSpeed = 0;
    float movSpeed = 0;
    float movRangeMax = 0;
    float movRangeMin = 0;
    bool moving = true;
    int sawID = 0;

    void frame() override;
};

} // namespace game
