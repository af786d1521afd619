#pragma once
// The tutorial's zone at the torch checkpoint: the hero inside it with his torch lit ends the torch lesson,
// also when he lights the torch only once he is in.
#include "engine/core/component.hpp"

namespace engine {
class Collider;
} // namespace engine

namespace game {

class TorchLighterDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<TorchLighterDetector>& t);

    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;

private:
    void check(const engine::Collider& other) const;
};

} // namespace game
