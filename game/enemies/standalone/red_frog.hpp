#pragma once
// A red frog that hops forward on a timer, turns at walls and where its ground ends, and hunts the hero
// in half-height hops while he is within 4.5 units. A positive horizontal scale faces left. A hit makes
// it leap away and rest stunned like the green frog.
#include <memory>

#include "engine/core/ref.hpp"
#include "game/enemies/standalone/frog_ai.hpp"

namespace engine {
class PhysicsMaterial;
class SpriteView;
} // namespace engine

namespace game {

class RedFrog : public FrogAI {
public:
    static void describe(engine::TypeBuilder<RedFrog>& t);

    RedFrog() : FrogAI("Hurt") {}

    // The hunt starts within this distance of the hero.
    static constexpr float chaseDistance = 4.5f;
    // Sideways strength of a hop, and the scale that faces the hunted hero.
    static constexpr float hopSide = 7;
    static constexpr float huntScale = 3.5f;

    float tempJumpForce = 0;
    float chaseingTimer = 0;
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

    void CheckPlayer();
    void FrogBehave();
    void Behave();
    void Jump();
    void ChangeFacingDirection();
    void CheckWalls();
    void ChekFalling();
};

} // namespace game
