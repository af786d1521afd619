#pragma once
// The tutorial's zone at the top of the climb: reaching it turns the climbing joke to its punch line.
#include "engine/core/component.hpp"

namespace engine {
class Collider;
} // namespace engine

namespace game {

class JokeDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<JokeDetector>& t);

    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
