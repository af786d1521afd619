#pragma once
// The archer's shooting: with the hero in view, faced and in its band it starts a shot, counts down to
// the next one, pauses now and then and, once an arrow has missed, sometimes steps aside.
#include "game/enemies/archers/archer_leaf.hpp"
#include "game/enemies/archers/relocation_direction.hpp"

namespace game {

class CheckEnemyInAttackRangeArcher : public ArcherLeaf {
public:
    explicit CheckEnemyInAttackRangeArcher(engine::Object& transform);

    BehaviorTree::NodeState Evaluate() override;
    void Relocate();

    float _waitTime = 0.2f;
    // Time spent in all pauses so far: it is never set back, so later pauses end early.
    float _waitCounter = 0;
    bool _waiting = false;
    bool alreadyShot = false;
    float newTimeToShoot = 0;
    float shooterRelocationTime = 0;
    float shooterRelocationTimeCounter = 0;
    float Dist = 0;
    engine::Ref<engine::Object> target;
    RelocationDirection relocationDirection = RelocationDirection::Forward;
    float relocationTimer = 0;
    bool isRelocating = false;

private:
    BehaviorTree::NodeState shoot();
    void StopRelocating();
    BehaviorTree::NodeState notNow();
};

} // namespace game
