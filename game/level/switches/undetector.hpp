#pragma once
// On a moving object with a trigger: solves the puzzle spots it enters and unsolves them as it leaves.
#include "engine/core/component.hpp"

namespace game {

class Undetector : public engine::Component {
public:
    void triggerBegin(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;
};

} // namespace game
