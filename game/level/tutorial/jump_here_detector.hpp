#pragma once
// The tutorial's zone on the step to jump onto: reaching it ends the jumping lesson.
#include "engine/core/component.hpp"

namespace engine {
class Collider;
} // namespace engine

namespace game {

class jumpHereDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<jumpHereDetector>& t);

    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
