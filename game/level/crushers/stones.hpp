#pragma once
// A fallen stone that becomes standing ground 2 s after it reaches a DeactivateStones zone.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class DeactivateStones;

class Stones : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Stones>& t);

    engine::Ref<DeactivateStones> deactivate;

    void triggerBegin(engine::Collider& other) override;
    void DelayedGroundTag();
};

} // namespace game
