#pragma once
// The trigger that tells its spawner the hero is there, for as long as he stays inside.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class PlatSpawner;

class PlatSpawnerPlayerDetector : public engine::Component {
public:
    static void describe(engine::TypeBuilder<PlatSpawnerPlayerDetector>&) {}

    engine::Ref<PlatSpawner> platSpawner;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void triggerStay(engine::Collider& other) override;

private:
    void detect(engine::Collider& other);
};

} // namespace game
