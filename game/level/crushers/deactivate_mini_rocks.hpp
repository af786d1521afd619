#pragma once
// The trigger that ends a small-rock stream: it serves the first stream activator of the scene.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class MiniRockSpawnerActivator;

class DeactivateMiniRocks : public engine::Component {
public:
    engine::Ref<MiniRockSpawnerActivator> miniRockSpawnerActivator;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
