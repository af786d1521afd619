#pragma once
// A bat that sleeps at its roost until the hero comes within its circle, then flies after him along the
// paths its requester finds. Once in its life, with the hero far away, it may lose interest: it then
// searches the spot where it lost him, flies home, rests there and falls asleep again. While awake it
// lights its small light and plays its wings; its health and death are the EnemiesDamage beside it.
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/nav/path.hpp"

namespace engine {
class Body;
class Collider;
class Light;
class PathRequester;
class SoundSource;
class StateAnimator;
} // namespace engine

namespace game {

class EnemiesDamage;

class BatAI : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BatAI>& t);

    engine::Ref<engine::Object> target;
    float speed = 0;
    float nextWaypointDistance = 3;
    std::optional<engine::Path> path;
    int currentWaypoint = 0;
    engine::Ref<engine::PathRequester> seeker;
    engine::Ref<engine::Body> rb;
    std::vector<engine::Collider*> hitSurroundings; // the last look only; never kept past the frame
    float checkPlayerRadius = 0;
    engine::LayerMask playerMask{};
    engine::Ref<engine::Object> player;
    engine::Ref<engine::StateAnimator> animator;
    float distanceToPlayer = 0;
    bool awake = false;
    engine::Vec2 lastPlayerSeenPosition{};
    engine::Vec2 newDestination{};
    engine::Vec2 startingPos{};
    float timeSeeking = 0;
    float setTime = 0;
    bool luckyStrike = true;
    engine::Ref<engine::Light> light2D;
    engine::Ref<engine::SoundSource> AudioSourceFlyingBat;
    int MaxHealth = 0;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;
    void triggerBegin(engine::Collider& other) override;

    void UpdatePath();
    void OnPathComplete(const engine::Path& p);
    void CheckPlayer();
    void Death();

private:
    void chase();
    void searchAndGoHome(float dt);
    void wakeByBomb(engine::Object& other);
    bool seekerDone() const;

    engine::Ref<EnemiesDamage> damage_;
};

} // namespace game
