#pragma once
// The melee goblin's behaviour host (plain, axe, shield and boar-riding goblins): its tuning, read afresh
// by the tree's leaves every frame, and its tree: strike when in reach, else chase a noticed hero, else
// patrol.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "game/enemies/behavior_tree/tree.hpp"

namespace game {

class GoblinsMelee : public BehaviorTree::Tree {
public:
    static void describe(engine::TypeBuilder<GoblinsMelee>& t);

    float speed = 2; // not read by the tree: the patrol walks at a fixed 2
    float chaseing = 2.5f;
    float fovRange = 3;
    float attackRange = 1;
    bool noPatrol = false;
    bool isGoblinAxe = false;
    bool isRider = false;
    bool hasShield = false;
    bool isSteppingBack = false;
    bool isJumping = false;
    bool cantJump = false;
    std::vector<std::shared_ptr<engine::Clip>> goblinAttack;
    std::shared_ptr<engine::Clip> goblinSees;
    std::vector<std::shared_ptr<engine::Clip>> goblinJump;

protected:
    std::unique_ptr<BehaviorTree::Node> SetupTree() override;
};

} // namespace game
