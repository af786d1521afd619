#pragma once
// What the two frogs keep and do alike besides their hops: the fields they share, their parts, the stun
// after a hit (a leap away from where the hero was last seen, then a rest of `stonedTime` seconds without
// hopping) and the touch of the ground that ends a hop. Each frog adds its own hops and binds the fields
// under its own type.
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

class FrogAI : public engine::Component {
public:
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

    void collisionStay(const engine::Collision& collision) override;
    void collisionEnd(const engine::Collision& collision) override;

    void HurtJump();
    void HitPause();

protected:
    // `stunParam` is the animator flag that shows the stun; the two frogs' animations name it differently.
    explicit FrogAI(const char* stunParam) : stunParam_(stunParam) {}

    // The body, the animator and the health, which starts at `health`.
    void takeParts(int health);
    // Whether a hit holds the frog this frame; the first frame of a hit starts the rest and the leap away.
    bool heldByHit();
    // The close of every frame: the rest ends once its time is up, and the hop timer runs down.
    void endFrame();
    // The first touch of a landing: the hop and fall animations end.
    void land();

    engine::Ref<engine::Body> body_;
    engine::Ref<engine::StateAnimator> animator_;
    engine::Ref<EnemiesDamage> damage_;

private:
    const char* stunParam_;
};

} // namespace game
