#pragma once
// The aggressive animal close to its target: it hesitates before turning to a hero behind it, strikes
// inside its reach with a cool-down, and otherwise waits a moment or backs off for a while.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "game/enemies/animals/animal_leaf.hpp"

namespace game {

class CheckEnemyInAttackRangeAnimal : public AnimalLeaf {
public:
    explicit CheckEnemyInAttackRangeAnimal(engine::Object& transform);
    BehaviorTree::NodeState Evaluate() override;

    // One step away from the target; ends the back-off when its time is up or it is pinned to a wall.
    void StepBack(engine::Object& target);

    float _waitTime = 0;
    float _waitCounter = 0;
    bool _waiting = false;
    float timeToStepBack = 3;
    float Dist = 0;
    std::vector<std::shared_ptr<engine::Clip>> attackSound;
    float chaseingSpeed = 0;
    bool isSteppingBack = false;
    float fovRange = 0;
    float attackRange = 0;
    bool attackCoolDown = false;
    float attackCooldownDuration = 2;
    float attackCooldownTimer = 0;
    bool isWaitingToFacePlayer = false;
    float waitToFacePlayerCounter = 0;
    float minWaitTimeToFacePlayer = 0.2f;
    float maxWaitTimeToFacePlayer = 2;

private:
    BehaviorTree::NodeState inReach(engine::Object& target);
    void endStepBack();
    void startWaiting();
};

} // namespace game
