#pragma once
// A fish: swims to and fro in its water with a bobbing wave, turns at the ground and at crates, chases the
// hero when he swims within reach, bites him and then leaves him alone for a while. Out of its water it
// stops swimming and dies after ten seconds unless it gets back in. A crate knows a hurting fish by this
// component and stays whole.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Body;
class StateAnimator;
} // namespace engine

namespace game {

class PlayersController;

class FishHorizontal : public engine::Component {
public:
    static void describe(engine::TypeBuilder<FishHorizontal>& t);

    float moveSpeed = 2;
    float originalMoveSpeed = 2;
    float chaseSpeed = 5;
    float detectionRadius = 2;
    float buoyancyForceMin = 11.05f;
    float buoyancyForceMax = 11.05f;
    float buoyancyTmp = 0;
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::StateAnimator> animator;
    engine::Ref<PlayersController> playerController;
    bool isFacingRight = true;
    float angle = 0;
    float time = 0;
    bool isChasing = false;
    bool canChase = true;
    bool freezed = false;
    bool canSwimUp = true;
    bool isCooldownActive = false;
    float cooldownTime = 0.5f;
    float destroyTimer = 0;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;
    void triggerBegin(engine::Collider& other) override;
    void triggerEnd(engine::Collider& other) override;

    void RebootChase();
    // Back in the water a second ago: it swims again.
    void BackInWater();

private:
    engine::Routine allowChaseLater();
    void patrol(float dt);
    void orient();
    void turn();

    float cooldownLeft_ = 0;
};

} // namespace game
