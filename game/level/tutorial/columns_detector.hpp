#pragma once
// The tutorial's zone past the training dummy: reaching it ends the striking lesson.
#include "engine/core/component.hpp"

namespace engine {
class Collider;
} // namespace engine

namespace game {

class ColumnsDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<ColumnsDetector>& t);

    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
