#pragma once
// A frog that hops straight up on a timer and cannot be pushed while it sits. A hit makes it leap up and
// away from where it last saw the hero, then rest stunned for `stonedTime` seconds without hopping.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
class Collider;
class StateAnimator;
struct Collision;
} // namespace engine

namespace game {

class EnemiesDamage;

class GreenFrog : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GreenFrog>& t);

    float jumpForce = 0;
    float jumpTimer = 0;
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

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;
    void collisionStay(const engine::Collision& collision) override;
    void collisionEnd(const engine::Collision& collision) override;

    void FrogBehave();
    void CheckPlayer();
    void Jump();
    void HurtJump();
    void HitPause();

private:
    engine::Ref<engine::Body> body_;
    engine::Ref<engine::StateAnimator> animator_;
    engine::Ref<EnemiesDamage> damage_;
};

} // namespace game
