#pragma once
// The trolley's trigger child: tells the trolley's grabber whether the hero is close enough to board.
#include "engine/core/component.hpp"

namespace game {

class TrolleyDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TrolleyDetector>&) {}

    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void Report(engine::Collider& other, bool seen);
};

} // namespace game
