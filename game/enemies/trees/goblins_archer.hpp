#pragma once
// The archer's behaviour host (goblin or skeleton archer): its tuning and its tree. Close combat first,
// then the melee sight (a goblin chases, a skeleton holds its ground), then shooting from afar, then the
// patrol of its ledge.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "game/enemies/behavior_tree/tree.hpp"

namespace game {

class GoblinsArcher : public BehaviorTree::Tree {
public:
    static void describe(engine::TypeBuilder<GoblinsArcher>& t);

    float speed = 2;
    float chaseing = 2.5f;
    float running = 3; // not read
    float runAwayOrAttackMeleeRange = 1;
    float fovRangeMelee = 3;
    float meleeRunawayOrAttack = 1;
    float fovRangeArrow = 20;
    bool isSkeleton = false;
    bool noPatrol = false;
    bool isSteppingBack = false;
    bool isRelocating = false;
    // Set for good once one of its arrows strikes anything but the hero.
    bool shootFailed = false;
    bool isJumping = false;
    std::vector<std::shared_ptr<engine::Clip>> goblinAttack;
    std::shared_ptr<engine::Clip> goblinSees;
    std::shared_ptr<engine::Clip> goblinJump;

protected:
    std::unique_ptr<BehaviorTree::Node> SetupTree() override;
};

} // namespace game
