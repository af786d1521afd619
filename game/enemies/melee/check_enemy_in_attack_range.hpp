#pragma once
// The close-combat leaf of the melee trees: with a noticed hero in reach it strikes (at most once per
// cool-down), pauses or steps back; a shield carrier turns to him only after a short wait.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "game/enemies/melee/melee_leaf.hpp"

namespace game {

class CheckEnemyInAttackRange : public MeleeLeaf {
public:
    explicit CheckEnemyInAttackRange(engine::Object& transform);

    BehaviorTree::NodeState Evaluate() override;
    BehaviorTree::NodeState StepBack(engine::Object& target);
    BehaviorTree::NodeState StopSteppingBack();
    void Attacking();
    bool IsFaceingTowardsEnemy(engine::Vec3 target) const;
    void FaceingTowardsEnemy(engine::Vec3 target);

    float _waitTime = 0;
    float _waitCounter = 0;
    bool _waiting = false;
    float timeToStepBack = 3;
    bool isFacingRight = false;
    float Dist = 0;
    // Copied from the host on every evaluation.
    bool isGoblinAxe = false;
    std::vector<std::shared_ptr<engine::Clip>> jumpSound;
    std::vector<std::shared_ptr<engine::Clip>> attackSound;
    float chaseing = 0;
    bool isRider = false;
    bool hasShield = false;
    bool isJumping = false;
    bool isSteppingBack = false;
    bool isSkeleton = false;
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
    void copyTuning();
    void setHostSteppingBack(bool value);
    // "Running" false for a rider, "Walking" false for the others.
    void stopMoving();
    void startPause();
    BehaviorTree::NodeState inReach(engine::Object& target);
};

} // namespace game
