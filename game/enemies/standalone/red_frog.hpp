#pragma once
// A red frog that hops forward on a timer, turns at walls and where its ground ends, and hunts the hero
// in half-height hops while he is within 4.5 units. A positive horizontal scale faces left. A hit makes
// it leap away and rest stunned like the green frog.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
class Collider;
class PhysicsMaterial;
class SpriteView;
class StateAnimator;
struct Collision;
} // namespace engine

namespace game {

class EnemiesDamage;

class RedFrog : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RedFrog>& t);

    // The hunt starts within this distance of the hero.
    static constexpr float chaseDistance = 4.5f;
    // Sideways strength of a hop, and the scale that faces the hunted hero.
    static constexpr float hopSide = 7;
    static constexpr float huntScale = 3.5f;

    float jumpForce = 0;
    float tempJumpForce = 0;
    float jumpTimer = 0;
    float chaseingTimer = 0;
    float timerLeft = 0;
    bool isTouching = false;
    bool HitPauseBool = false;
    bool stoned = false;
    float stonedTime = 5;
    float nextTimeResumePause = 0;
    float radius = 0;
    engine::LayerMask playerMask;
    std::vector<engine::Collider*> hitColliders; // the last look only; never kept past the frame
    engine::Ref<engine::Object> player;
    float direction = 0;
    engine::Vec2 newVelocity{};
    engine::Vec2 newForce{};
    bool isChaseingPlayer = false;
    float dist = 0;
    bool isTouchingWall = false;
    bool isJumping = false;
    bool isChangeing = false;
    std::shared_ptr<engine::PhysicsMaterial> fullFriction;
    float distance = 0;
    float distanceWallChecker = 0;
    float distanceFall = 0;
    float distanceUpwards = 0;
    engine::LayerMask groundMask;
    bool fallingRightBool = false;
    bool fallingLeftBool = false;
    bool wallRightBool = false;
    bool wallLeftBool = false;
    engine::Ref<engine::SpriteView> spriteRenderer;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;
    void collisionStay(const engine::Collision& collision) override;
    void collisionEnd(const engine::Collision& collision) override;

    void CheckPlayer();
    void FrogBehave();
    void Behave();
    void Jump();
    void ChangeFacingDirection();
    void CheckWalls();
    void ChekFalling();
    void HurtJump();
    void HitPause();

private:
    engine::Ref<engine::Body> body_;
    engine::Ref<engine::StateAnimator> animator_;
    engine::Ref<EnemiesDamage> damage_;
};

} // namespace game
