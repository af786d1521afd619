#pragma once
// Deep water: the hero who goes in dies as on the death line. The zone's object is a harmful one (tag
// "Hurt", an instant-death HurtPlayer), so the hero's own hurt check runs the death, lives and respawn.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class Respawn;

class DeepWater : public engine::Component {
public:
    engine::Ref<Respawn> respawn;

    void begin() override;
    void triggerEnd(engine::Collider& other) override;
};

} // namespace game
