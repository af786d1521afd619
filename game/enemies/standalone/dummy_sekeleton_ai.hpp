#pragma once
// The training skeleton: no tree, just a walk back and forth at 2 units a second that turns at walls and
// edges with ground behind, and one of two attacks, at most one every `attackCooldown` seconds, when it
// faces and sees the hero within `rangeToPlayer`. The second attack holds it still until its animation
// has begun. The skeleton's stand-by switches it on when it rises and off when it lies down.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class StateAnimator;
}

namespace game {

class PlayerOneScript;
class RayCastsCheckers;

class DummySekeletonAI : public engine::Component {
public:
    static void describe(engine::TypeBuilder<DummySekeletonAI>& t);

    // Walking speed, units a second.
    static constexpr float walkSpeed = 2;
    static constexpr const char* secondAttackState = "skeleton_attack_02_anim";

    float rangeToPlayer = 0;
    float attackCooldown = 2;
    bool canAttack = true;
    float distanceToPlayer = 0;
    engine::Vec2 movementDir{1, 0};
    bool isFacingRight = true;
    bool idle = false;
    bool run = false;
    bool attack1 = false;
    bool attack2 = false;
    bool stopMoving = false;
    bool animIsSet = false;
    engine::Ref<RayCastsCheckers> rayCastsChekers;
    engine::Ref<engine::Object> playerOne;
    engine::Ref<engine::StateAnimator> animator;

    void begin() override;
    void frame() override;

    void RestoreAnimBools();
    void IsRised();
    void CheckAnims();
    void CheckAnimAttackToFinish(const std::string& _targetAnimName);
    void Patrol();
    void CheckPlayer();
    void Attack();
    engine::Routine AttackCooldown();
    void Move();
    void turnAround();
    void FaceingDir();

private:
    engine::Ref<PlayerOneScript> hero_;
};

} // namespace game
