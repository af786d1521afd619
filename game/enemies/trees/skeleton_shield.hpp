#pragma once
// A skeleton's shield pusher: the hero touching the shield makes the skeleton start its shield push
// (unless it is stunned), and the push itself, timed by the animation, shoves him away from the shield.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Body;
class Collider;
class Object;
class StateAnimator;
struct Collision;
} // namespace engine

namespace game {

class PlayerOneScript;
class PlayersController;
class SkeletonMelee;

class SkeletonShield : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SkeletonShield>& t);

    // The impulse that shoves the hero away.
    static constexpr float kPush = 10;

    engine::Ref<engine::StateAnimator> animator;
    bool isShielding = false;
    engine::Vec2 newVelocity{};
    engine::Vec2 newForce{};
    engine::Ref<PlayersController> pContr;
    engine::Ref<PlayerOneScript> pOneScript;
    engine::Ref<engine::Object> playerOne;
    engine::Ref<engine::Body> rB;
    engine::Ref<SkeletonMelee> skeletonMelee;

    void begin() override;
    void collisionBegin(const engine::Collision& collision) override;
    void triggerBegin(engine::Collider& other) override;

    void PushPlayer();

private:
    void touched(engine::Object& hero);
};

} // namespace game
