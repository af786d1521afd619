#pragma once
// The tutorial's zone at the top of the last climb: reaching it ends the climbing, swinging and running lessons.
#include "engine/core/component.hpp"

namespace engine {
class Collider;
} // namespace engine

namespace game {

class UpHereNSwing : public engine::Component {
public:
    static void describe(engine::TypeBuilder<UpHereNSwing>& t);

    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
