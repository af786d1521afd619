#pragma once
// The behaviour host of the tree animals (boars, spiders, a dead rider's boar). A calm animal only
// wanders and does no harm; an aggressive one runs, keeps its hurt object on, charges the hero it spots,
// strikes with a cool-down and now and then backs off or hesitates. Once aggressive, it stays so.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/core/vec.hpp"
#include "game/enemies/behavior_tree/tree.hpp"

namespace game {

class AnimalsAITree : public BehaviorTree::Tree {
public:
    static void describe(engine::TypeBuilder<AnimalsAITree>& t);

    // Calm walking speed.
    float speed = 2;
    // Running, charging and backing-off speed.
    float chaseingSpeed = 2.5f;
    // Sight range, and the reach of the attack node.
    float fovRange = 5;
    // Strike range.
    float attackRange = 1;
    // On while aggressive, off while calm.
    engine::Ref<engine::Object> hurtP;
    bool noPatrol = false;
    bool isSteppingBack = false;
    bool isAgressive = false;
    // A boar: gets the aggressive look.
    bool isBoar = false;
    // Hitting a spider angers only the spider.
    bool isSpider = false;
    // The boar a dead goblin rider leaves behind; hitting it angers only it.
    bool isGoblinBoar = false;
    bool touchingPlayer = false;
    bool isFacingRight = true;
    // (1, 0) or (-1, 0) after the first turn; zero keeps the animal in place until then.
    engine::Vec2 movementDir{};
    std::vector<std::shared_ptr<engine::Clip>> animalAttackSound;
    std::shared_ptr<engine::Clip> animalSeesSound;

    void collisionBegin(const engine::Collision& collision) override;
    void collisionStay(const engine::Collision& collision) override;
    void collisionEnd(const engine::Collision& collision) override;

protected:
    std::unique_ptr<BehaviorTree::Node> SetupTree() override;
};

} // namespace game
