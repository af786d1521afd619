#pragma once
// A light zone: while the hero stands in it he counts as lit, and the night souls leave him alone. A zone
// on a checkpoint bowl does nothing: the bowl's own fire is not enough.
#include "engine/core/component.hpp"

namespace engine {
class Collider;
}

namespace game {

class LightDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<LightDetector>&) {}

    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void light(engine::Collider& other, bool lit);
};

} // namespace game
