#pragma once
// A bee: the flying centre that carries the path requester, the body and the buzz, with its visible body
// (the child "Bee", with EnemiesDamage and BeeRotation) circling it. It wakes on sighting the hero and
// follows him for good, circling faster and on another radius while it attacks; when his body is
// replaced it flies home and hovers there, awake, until it notices the new one.
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/nav/path.hpp"

namespace engine {
class Body;
class Collider;
class PathRequester;
class SoundSource;
class StateAnimator;
} // namespace engine

namespace game {

class BeeRotation;
class EnemiesDamage;

class BeeAI : public engine::Component {
public:
    static void describe(engine::TypeBuilder<BeeAI>& t);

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
    engine::Vec2 newDestination{};
    engine::Vec2 startingPos{};
    engine::Ref<BeeRotation> beeRotation;
    float startingAngularSpeed = 0;
    float startingRotationRadius = 0;
    float newAngularSpeed = 0;
    float newRotationRadius = 0;
    int MaxHealth = 0;
    engine::Ref<engine::SoundSource> beeSound;

    void begin() override;
    void frame() override;
    void collisionBegin(const engine::Collision& collision) override;
    void triggerBegin(engine::Collider& other) override;

    void UpdatePath();
    void OnPathComplete(const engine::Path& p);
    void CheckPlayer();
    void Death();

private:
    void wakeByBomb(engine::Object& other);
    bool seekerDone() const;

    engine::Ref<EnemiesDamage> damage_;
};

} // namespace game
