#pragma once
// Keeps a grounded enemy from being shoved by the hero against a wall behind it: while he pushes on
// that side its horizontal position is frozen. It also tells the behaviours that he touches the enemy.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_registry.hpp"

namespace engine {
class Body;
}

namespace game {

class RayCastsCheckers;

class EnemiesStandingStill : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EnemiesStandingStill>& t);

    engine::LayerMask wallsMask;
    float startYwallInfo = 0;
    float wallInfoBackwards = 0;
    float pushThreshold = 0.1f;
    engine::Ref<RayCastsCheckers> rayCheckers;
    engine::Ref<engine::Body> rB;
    bool standStill = false;
    bool playerIsTouching = false;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;
    void collisionStay(const engine::Collision& collision) override;
    void collisionEnd(const engine::Collision& collision) override;

private:
    void pushed(const engine::Collision& collision);
};

} // namespace game
