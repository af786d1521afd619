#pragma once
// The mage's cast: a spell that erupts where the hero stands ("Attack1"), or a beam thrown at him once
// the "Attack2" state is seven tenths through; a wall between them always makes it the direct spell.
// Casts are `_attackCooldown` apart.
#include <vector>

#include "engine/data/template_ref.hpp"
#include "game/enemies/mage/mage_leaf.hpp"

namespace game {

class TaskAttackWithSpell : public MageLeaf {
public:
    explicit TaskAttackWithSpell(engine::Object& transform);
    BehaviorTree::NodeState Evaluate() override;

    void AttackDirectSpell();
    void AttackThrowableSpell();
    void CheckAttack2Animation();

    std::vector<engine::TemplateRef> _directSpells;
    engine::TemplateRef _throwSpell;
    float _throwSpeed = 15;
    float _attackCooldown = 0;
    float _currentCooldown = 0;
    bool hasCalledAttackThrowableSpell = false;
    bool hasToThrowit = false;
    // Where the beam leaves, from the mage's centre; the x side follows the facing.
    float offsetX = 0.5f;
    float offsetY = -0.3f;
    // The beam aims this far above the hero's position.
    float playerOffsetYTarget = 0.6f;
    bool behindAWall = false;
};

} // namespace game
