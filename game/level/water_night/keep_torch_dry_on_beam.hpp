#pragma once
// A zone where water does not put the hero's torch out (a beam over the water he walks along).
#include "engine/core/component.hpp"

namespace engine {
class Collider;
}

namespace game {

class KeepTorchDryOnBeam : public engine::Component {
public:
    static void describe(engine::TypeBuilder<KeepTorchDryOnBeam>&) {}

    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

private:
    void keepDry(engine::Collider& other, bool dry);
};

} // namespace game
