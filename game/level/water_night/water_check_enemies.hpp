#pragma once
// On an enemy: a touch of water drowns it one second later, even if it has left the water by then.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class EnemiesDamage;

class WaterCheckEnemies : public engine::Component {
public:
    static void describe(engine::TypeBuilder<WaterCheckEnemies>& t);

    engine::Ref<EnemiesDamage> enemiesDamage;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
    void Die();
};

} // namespace game
