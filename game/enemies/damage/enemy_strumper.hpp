#pragma once
// The damage side of an enemy's head trigger: the hero's feet landing on it while he falls hurt the
// enemy by the body's stomp damage, and anything harmful entering it reaches the enemy's contact rule.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Collider;
}

namespace game {

class EnemiesDamage;
class PlayersController;

class EnemyStrumper : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EnemyStrumper>&) {}

    engine::Ref<PlayersController> playersController;
    engine::Ref<EnemiesDamage> enemiesDamage;

    void begin() override;
    void triggerBegin(engine::Collider& other) override;
};

} // namespace game
