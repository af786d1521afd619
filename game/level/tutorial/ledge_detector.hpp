#pragma once
// The tutorial's zone above the ledge: reaching it ends the ledge-grabbing lesson.
#include "engine/core/component.hpp"

namespace engine {
class Collider;
} // namespace engine

namespace game {

class LedgeDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LedgeDetector>& t);

    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
