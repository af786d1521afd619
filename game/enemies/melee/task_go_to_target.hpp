#pragma once
// The chase leaf of the melee trees: runs at a noticed hero within its sight band (the axe goblin leaps
// at him now and then), gives up a hero it cannot catch in time, and answers SUCCESS once he is in reach.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "game/enemies/melee/melee_leaf.hpp"

namespace game {

class TaskGoToTarget : public MeleeLeaf {
public:
    explicit TaskGoToTarget(engine::Object& transform);

    BehaviorTree::NodeState Evaluate() override;
    void FaceingTowardsEnemy(engine::Vec3 target);

    engine::Vec2 movementDir{}; // not used
    bool isFacingRight = false;
    float timeToCatchPlayer = 3;
    float tooEarlyJumping = 0;
    engine::Ref<engine::Object> target;
    // Copied from the host on every evaluation.
    bool isGoblinAxe = false;
    std::vector<std::shared_ptr<engine::Clip>> JumpSound;
    float chaseing = 0;
    bool isRider = false;
    bool isJumping = false;
    bool isSteppingBack = false;
    float fovRange = 0;
    float attackRange = 0;

private:
    void copyTuning();
    BehaviorTree::NodeState chase();
    void runAt(engine::Object& hero);
};

} // namespace game
