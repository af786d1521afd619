#pragma once
// A slime that crawls along its platform, turns where its ground ends or a wall stands, and speeds up
// while it sees the hero on its level (turning to face him when he is behind it). Touching him makes it
// turn away and leaves it blind to him for 2 s. Its death (through the EnemiesDamage beside it) stops it
// and removes it half a second later.
#include <memory>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
class SoundSource;
class StateAnimator;
struct Collision;
} // namespace engine

namespace game {

class Slime : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Slime>& t);

    // Ground within this below the centre counts as standing on it.
    static constexpr float groundedDistance = 0.6f;
    // The wall distance reported when the sight ray meets none.
    static constexpr float noWallDistance = 100;
    // Seconds it stays blind to the hero after touching him.
    static constexpr float blindTime = 2;
    // Seconds from the death to the removal.
    static constexpr double removeDelay = 0.5;

    float moveSpeed = 0;
    float walkSpeed = 2;
    float runSpeed = 3;
    float groundOffsetX = 0;
    float groundCheckDist = 0;
    engine::LayerMask groundLayer;
    float playerDetectionDistance = 5;
    std::vector<std::shared_ptr<engine::Clip>> slimeMove;
    engine::Ref<engine::SoundSource> audioSource;
    bool isGrounded = false;
    bool thereIsGroundNextStep = false;
    bool isFacingRight = true;
    engine::Ref<engine::Object> player;
    bool dead = false;
    bool canChase = true;
    float canChaseAgainTimer = 0;

    void begin() override;
    void physicsStep() override;
    void collisionBegin(const engine::Collision& collision) override;

    void CheckGrounded();
    void Move();
    bool DetectPlayer();
    void PlayMoveSound();
    void Flip();
    // Called by EnemiesDamage at the slime's death.
    void Dead();
    void Destroy();

private:
    float facing() const { return isFacingRight ? 1.f : -1.f; }

    engine::Ref<engine::Body> body_;
    engine::Ref<engine::StateAnimator> animator_;
};

} // namespace game
