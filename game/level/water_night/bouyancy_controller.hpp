#pragma once
// Makes a water body buoyant only while the hero is in it: his entry gives its buoyancy a density of 2,
// his exit takes it back to 0, so whatever lies in the water floats up while he is there.
#include "engine/core/component.hpp"

namespace engine {
class Collider;
}

namespace game {

class BouyancyController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BouyancyController>&) {}

    void triggerBegin(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;
};

} // namespace game
