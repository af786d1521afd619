#pragma once
// The patrol leaf of the melee trees: walks its ground at a fixed pace, turning with a 1 s pause at gaps,
// at walls it does not jump and now and then at random; a goblin that may jump takes some walls.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "game/enemies/melee/melee_leaf.hpp"

namespace game {

class TaskPatrolMelee : public MeleeLeaf {
public:
    explicit TaskPatrolMelee(engine::Object& transform);

    // The patrol's own pace, whatever the host's speed.
    static constexpr float kPatrolSpeed = 2;
    // Seconds of the pause after a turn.
    static constexpr float kTurnPause = 1;

    BehaviorTree::NodeState Evaluate() override;
    void FaceingDir();

    engine::Vec2 movementDir{1, 0};
    float _waitTime = kTurnPause;
    float _waitCounter = 0;
    bool _waiting = false;
    bool isFacingRight = true;
    // Copied from the host on every evaluation.
    bool isRider = false;
    bool isGoblinAxe = false;
    std::shared_ptr<engine::Clip> enemySees; // not used by the patrol
    bool noPatrol = false;
    bool isJumping = false;
    std::vector<std::shared_ptr<engine::Clip>> jumpSounds;
    bool isSteppingBack = false;
    bool cantJump = false;

private:
    void copyTuning();
    BehaviorTree::NodeState turn();
};

} // namespace game
