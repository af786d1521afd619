#pragma once
// The impulse jumps of walking enemies: the patrol's wall jump, which keeps pushing toward the wall while
// it rises; the axe goblin's lower berserk leap; and the throw of the goblin a dead rider leaves.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
}

namespace game {

class GoblinsMelee;
class RayCastsCheckers;

class EnemieJump : public engine::Component {
public:
    static void describe(engine::TypeBuilder<EnemieJump>& t);

    // The push toward the wall during a rising wall jump.
    static constexpr float kWallJumpPush = 15;
    // How much lower the berserk leap is than a wall jump.
    static constexpr float kBerserkDrop = 10;
    // The throw of a goblin left by its dead boar: forward (along its facing) and up.
    static constexpr float kThrow = 25;

    engine::Ref<engine::Body> rb;
    bool isJumping = false;
    bool isFacingRight = false;
    float jumpForce = 0;
    engine::Ref<GoblinsMelee> _goblinsMelee;
    bool isBerserkJumping = false;
    engine::Ref<RayCastsCheckers> _rayCastsCheckers;

    void begin() override;
    void physicsStep() override;

    void AddJump(bool _isFacingRight);
    void BerserkJump(bool _isFacingRight);
    void StopBerserkJumping();
    // Whether the body has started to fall.
    bool CheckTopJump();
    void InstanciatedGoblinByBoarDeath();

private:
    void findParts();
    void setJumpUp(bool value);
};

} // namespace game
